/*
 * Checks how the program picks its language from the user's ordered preferences, which
 * translations it carries, and what changes once one is installed. The choice is tested as a plain
 * function on tables of lists. Installing changes the state of the whole application, so the
 * fixtures that do it return to Polish after each test. The last suite looks at Qt's own texts and
 * is skipped where Qt's Polish file is not installed.
 */
#include "app/translation.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QTextEdit>
#include <memory>
#include <ostream>
#include <string>

namespace {

// A fixed list instead of translatedLanguages(), so that adding a translation does not change the
// expected answers, such as German falling back to Polish.
const QStringList kEnglishOnly = {"en"};

struct ChoiceCase {
  std::string name;
  QStringList uiLanguages;
  QString language;
};

// GoogleTest finds this overload by the argument's type and prints the case's name where it would
// otherwise dump bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ChooseLanguage : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseLanguage, PicksTheFirstLanguageTheProgramSpeaks) {
  const ChoiceCase& c = GetParam();
  // The order of preference decides, and a region is no obstacle: in {"en-GB", "pl", "pl-PL"} the
  // first entry already gives "en". In "GermanThenEnglish" three German entries are passed over
  // before "en" matches. A list with no match, or an empty one, gives "pl".
  EXPECT_EQ(chooseLanguage(c.uiLanguages, kEnglishOnly).toStdString(), c.language.toStdString());
}

// the lists as QLocale::system().uiLanguages() gives them for LANGUAGE and LANG
INSTANTIATE_TEST_SUITE_P(
    UiLanguages, ChooseLanguage,
    testing::Values(ChoiceCase{"BritishEnglish", {"en-GB", "en-Latn-GB"}, "en"},
                    ChoiceCase{"AmericanEnglish", {"en-US", "en-Latn-US", "en"}, "en"},
                    ChoiceCase{"Polish", {"pl-PL", "pl-Latn-PL", "pl"}, "pl"},
                    ChoiceCase{"GermanHasNoTranslation", {"de-DE", "de-Latn-DE", "de"}, "pl"},
                    ChoiceCase{
                        "GermanThenEnglish", {"de", "de-Latn-DE", "de-DE", "en", "en-US"}, "en"},
                    ChoiceCase{"PolishBeforeEnglish", {"pl", "pl-PL", "en", "en-US"}, "pl"},
                    ChoiceCase{"EnglishBeforePolish", {"en-GB", "pl", "pl-PL"}, "en"},
                    ChoiceCase{"CLocale", {"C"}, "pl"}, ChoiceCase{"NothingKnown", {}, "pl"},
                    ChoiceCase{"UnderscoreSeparator", {"en_GB"}, "en"}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST(ChooseLanguage, NoTranslationsMeansPolish) {
  EXPECT_EQ(chooseLanguage({"en-GB", "en"}, {}), QString("pl"));
}

TEST(TranslatedLanguages, EnglishIsEmbeddedAndPolishNeedsNoFile) {
  const QStringList languages = translatedLanguages();
  EXPECT_TRUE(languages.contains("en")) << languages.join(',').toStdString();
  EXPECT_FALSE(languages.contains(kSourceLanguage));
}

class InstallTranslations : public testing::Test {
 protected:
  void TearDown() override { installTranslations(kSourceLanguage); }
};

TEST_F(InstallTranslations, EachCallReplacesTheLanguageOfTheLast) {
  installTranslations("en");
  EXPECT_EQ(QCoreApplication::translate("TForm1", "Pauza"), QString("Pause"));
  // translate() returns the source text when no translator knows it, so "Pauza" comes back only if
  // the English translator was really removed.
  installTranslations(kSourceLanguage);
  EXPECT_EQ(QCoreApplication::translate("TForm1", "Pauza"), QString("Pauza"));
  // Installing the current language a second time must leave it working.
  installTranslations("en");
  installTranslations("en");
  EXPECT_EQ(QCoreApplication::translate("TForm1", "Pauza"), QString("Pause"));
}

// Qt's own texts, here the text box's context menu, follow the program's language
struct QtTextCase {
  std::string name;
  QString language;
  QString copy;  // the context menu's Copy item
};

void PrintTo(const QtTextCase& c, std::ostream* os) { *os << c.name; }

class QtTexts : public testing::TestWithParam<QtTextCase> {
 protected:
  void TearDown() override { installTranslations(kSourceLanguage); }
};

TEST_P(QtTexts, ContextMenuSpeaksTheProgramsLanguage) {
  const QtTextCase& c = GetParam();
  const QString qtPolish =
      QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm");
  if (!QFile::exists(qtPolish)) GTEST_SKIP() << "Qt's translations are not installed";
  installTranslations(c.language);
  // The box and its menu are made after the installation, because the menu takes its texts when it
  // is created.
  QTextEdit box;
  box.setPlainText("tekst");
  box.selectAll();
  // The caller owns the menu that createStandardContextMenu() returns, so the unique_ptr deletes
  // it.
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  QStringList items;
  // Qt may append the shortcut after a tab. Only the part before it is kept, so "&Copy\tCtrl+C"
  // becomes "&Copy", with the mnemonic mark still in place.
  for (const QAction* item : menu->actions()) items << item->text().section('\t', 0, 0);
  EXPECT_TRUE(items.contains(c.copy)) << items.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, QtTexts,
                         testing::Values(QtTextCase{"Polish", "pl", "S&kopiuj"},
                                         QtTextCase{"English", "en", "&Copy"}),
                         [](const testing::TestParamInfo<QtTextCase>& info) {
                           return info.param.name;
                         });

}  // namespace
