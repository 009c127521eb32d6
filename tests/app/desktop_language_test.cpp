// Run by CTest once per desktop setting (LANGUAGE, LC_ALL, LANG), with the
// language that setting must lead to in EXPECTED_LANGUAGE.
#include <gtest/gtest.h>

#include <map>

#include "app/translation.h"
#include "app/unit1.h"

namespace {

TEST(DesktopLanguage, FollowsTheEnvironment) {
  const QString expected = qEnvironmentVariable("EXPECTED_LANGUAGE");
  ASSERT_FALSE(expected.isEmpty()) << "EXPECTED_LANGUAGE is not set";
  EXPECT_EQ(installDesktopTranslations().toStdString(), expected.toStdString());
  TForm1 form;
  const std::map<QString, std::string> pause = {{"pl", "Pauza"}, {"en", "Pause"}, {"uk", "Пауза"}};
  EXPECT_EQ(form.Pauza1->text().toStdString(), pause.at(expected));
}

}  // namespace
