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
                    Case{"NotUtf8", "\xff\xc3", "��"}, Case{"Markup", "<b>&", "<b>&"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
