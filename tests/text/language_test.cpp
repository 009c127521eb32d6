/*
 * Checks how a language is picked from a preference list, how a single code is accepted, and how
 * the codes are listed. All three functions get the same translations, English and Ukrainian.
 * Polish is not among them, yet it is expected as the fallback, as an accepted code and as the
 * first code listed.
 */
#include "text/language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kTranslated = {"en", "uk"};

struct Choice {
  const char* name;
  std::vector<std::string> preferred;
  const char* language;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Choice;
// a failure then prints the case's name.
void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

class ChooseLanguage : public testing::TestWithParam<Choice> {};

TEST_P(ChooseLanguage, TheFirstPreferredThatIsSpokenOrPolish) {
  EXPECT_EQ(text::choose_language(GetParam().preferred, kTranslated), GetParam().language);
}

// the lists as browsers give navigator.languages and Qt gives the desktop's
INSTANTIATE_TEST_SUITE_P(Preferences, ChooseLanguage,
                         testing::Values(Choice{"Ukrainian", {"uk-UA", "uk"}, "uk"},
                                         Choice{"RussianThenUkrainian", {"ru-RU", "uk"}, "uk"},
                                         Choice{"GermanOnly", {"de-DE", "de"}, "pl"},
                                         Choice{"PolishBeforeEnglish", {"pl", "en-US"}, "pl"},
                                         Choice{"LocaleName", {"en_GB.UTF-8"}, "en"},
                                         Choice{"CapitalLetters", {"EN-gb"}, "en"},
                                         Choice{"CLocale", {"C"}, "pl"},
                                         Choice{"Nothing", {}, "pl"}),
                         [](const testing::TestParamInfo<Choice>& info) {
                           return std::string(info.param.name);
                         });

TEST(OfferedLanguage, AnExactCodeOfALanguageSpokenInAnyCase) {
  EXPECT_EQ(text::offered_language("uk", kTranslated), "uk");
  EXPECT_EQ(text::offered_language("UK", kTranslated), "uk");
  EXPECT_EQ(text::offered_language("pl", kTranslated), "pl");
  // Matching here is stricter than in choose_language: "en_GB.UTF-8" chooses "en" there, while
  // "en_GB" is refused here. "u" and "ukr" rule out prefix matches in either direction.
  for (const char* refused : {"de", "", "uk-UA", "en_GB", "u", "ukr"}) {
    EXPECT_EQ(text::offered_language(refused, kTranslated), std::nullopt) << refused;
  }
}

TEST(LanguageCodes, PolishFirst) {
  EXPECT_EQ(text::language_codes(kTranslated), "pl, en, uk");
  EXPECT_EQ(text::language_codes({}), "pl");
}

}  // namespace
