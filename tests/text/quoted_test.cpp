#include "text/quoted.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* name;
  std::string value;
  std::string quoted;
};

class Quoted : public testing::TestWithParam<Case> {};

TEST_P(Quoted, ShortensAndShowsNoControlCharacter) {
  EXPECT_EQ(text::quoted_value(GetParam().value), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Quoted,
    testing::Values(Case{"Short", "12x", "12x"}, Case{"Empty", "", ""},
                    Case{"FortyCharacters", std::string(40, '7'), std::string(40, '7')},
                    Case{"Long", std::string(100000, '9'), std::string(40, '9') + "…"},
                    // characters are counted, not bytes: 41 Polish letters are cut after 40
                    Case{"LongLetters",
                         [] {
                           std::string letters;
                           for (int i = 0; i < 41; ++i) letters += "ż";
                           return letters;
                         }(),
                         [] {
                           std::string letters;
                           for (int i = 0; i < 40; ++i) letters += "ż";
                           return letters + "…";
                         }()},
                    // a terminal's escape sequence, a newline and a C1 control
                    Case{"Controls", "a\x1b[2Jb\nc\xc2\x9b", "a�[2Jb�c�"},
                    Case{"NotUtf8", "\xff\xc3", "��"}, Case{"Markup", "<b>&", "<b>&"},
                    // a NUL inside is quoted, not taken as the value's end
                    Case{"NulInside", std::string("5\0abc", 5), "5�abc"},
                    // an override, an embedding and its pop, an isolate and a mark would
                    // reorder the message around the value
                    Case{"DirectionControls", "\u202Eabc\u202Bd\u202Ce\u2067f\u2069\u200Fg\u061C",
                         "�abc�d�e�f��g�"},
                    // a right-to-left letter is a letter, kept
                    Case{"Hebrew", "\u05D0\u05D1", "\u05D0\u05D1"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Quoted, AnIsolatedValueStandsBetweenAnIsolateAndItsPop) {
  EXPECT_EQ(text::isolated(text::quoted_value("\u202Eabc")), "\u2068�abc\u2069");
}

}  // namespace
