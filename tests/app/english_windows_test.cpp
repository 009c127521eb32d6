// The three windows with the English translation installed.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>

#include "app/translation.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "menu_rows.h"
#include "page_opener.h"
#include "qt_printers.h"
#include "text_runs.h"

namespace {

// The link label, the addresses in the Description's text and the page opened by a click are all
// compared with this one value.
const QString kEnglishAddress = "https://en.wikipedia.org/wiki/Diffusion";

class English : public testing::Test {
 protected:
  // Runs before the test body, so the windows built there are constructed with English already
  // installed.
  void SetUp() override { installTranslations("en"); }
  // Translations are installed for the whole application, not for one test, so the source language
  // is put back for whatever runs next in this process.
  void TearDown() override { installTranslations(kSourceLanguage); }
};

TEST_F(English, MainWindowSpeaksEnglish) {
  TForm1 form;
  EXPECT_EQ(menusOfTheWindow(form), menusOfTheRows());
  EXPECT_EQ(form.Start1->text(), "Start");
  EXPECT_EQ(form.Pauza1->text(), "Pause");
  EXPECT_EQ(form.Krok1->text(), "Step");
  EXPECT_EQ(form.KrokWstecz1->text(), "Step back");
  EXPECT_EQ(form.Koniec1->text(), "Quit");
  EXPECT_EQ(form.Widok1->title(), "View");
  EXPECT_EQ(form.Zwolnionetempo1->text(), "Slow motion");
  EXPECT_EQ(form.Powtorztodoswiadczenie1->text(), "Repeat this experiment");
  EXPECT_EQ(form.Oprogramie1->text(), "About");
  EXPECT_EQ(form.StaticText1->text(), "Speed distribution");
  EXPECT_EQ(form.StaticText2->text(), "Temperature");
  EXPECT_EQ(form.StaticText3->text(), "Tmin");
  EXPECT_EQ(form.StaticText4->text(), "Tmax");
  EXPECT_EQ(form.Radion->title(), "Particles");
  EXPECT_EQ(form.Radion->item(0)->text(), "N");
  EXPECT_EQ(form.Radion->item(1)->text(), "2N");
  EXPECT_EQ(form.StaticText_czas->text(), "t=0");
  // the program's name stays as it is
  EXPECT_EQ(form.windowTitle(), "Merenka w gazach");
}

TEST_F(English, AboutWindowSpeaksEnglish) {
  Tform2 window(nullptr);
  EXPECT_EQ(window.windowTitle(), "About");
  EXPECT_EQ(window.OKButton->text(), "OK");
  EXPECT_EQ(window.StaticText8->text(), "Freeware");
  const QTextDocument& terms = *window.Memo1->document();
  EXPECT_EQ(terms.blockCount(), 10);
  EXPECT_EQ(terms.begin().text(), "The program “Merenka w gazach”, hereafter the program,");
  EXPECT_TRUE(terms.toPlainText().contains("KORVEL"));
  EXPECT_TRUE(terms.toPlainText().contains("freeware"));
}

TEST_F(English, DescriptionWindowSpeaksEnglish) {
  Tform3 window(nullptr);
  EXPECT_EQ(window.windowTitle(), "Description");
  EXPECT_EQ(window.Label2->text(), kEnglishAddress);
  EXPECT_EQ(window.Label2->toolTip(), "Open the web page");
  const QTextDocument& document = *window.RichEdit1->document();
  // The lookups below count blocks from 0, so 7 is the last here. A number past the end yields an
  // invalid block with empty text, so a wrong count stops the test before it causes misleading
  // failures.
  ASSERT_EQ(document.blockCount(), 8);
  EXPECT_TRUE(document.begin().text().startsWith("The phenomenon of diffusion is"));
  // The fourth paragraph is a spacer that holds one blank, not an empty string.
  EXPECT_EQ(document.findBlockByNumber(3).text(), " ");
  EXPECT_TRUE(document.findBlockByNumber(2).text().endsWith("Wikipedia: " + kEnglishAddress + "."));
  EXPECT_TRUE(document.findBlockByNumber(6).text().endsWith(kEnglishAddress + "."));
  EXPECT_TRUE(document.lastBlock().text().contains("Play the plot"));
}

TEST_F(English, DescriptionColoursTheEnglishWords) {
  struct Expected {
    int paragraph;
    QString text;
    QColor colour;
    bool underline;
  };
  const QColor blue(Qt::blue), yellow(Qt::yellow), red(Qt::red);
  // One row per marked run, in document order, repeats included: paragraph 2 has four rows for the
  // same word. Paragraphs count from 1 here, unlike in findBlockByNumber: the address marked in
  // paragraph 3 is the one that block 2 ends with in the test above. Paragraph 4, the blank one,
  // has no row.
  const std::vector<Expected> table = {
      {1, "diffusion", blue, false},
      {2, "diffusion", blue, false},
      {2, "Diffusion", blue, false},
      {2, "Diffusion", blue, false},
      {2, "diffusion", blue, false},
      {2, "mass transport.", blue, false},
      {3, kEnglishAddress, blue, true},
      {5, "mixing", blue, false},
      {5, "“yellow”", yellow, false},
      {5, "“red”", red, false},
      {5, "Start", blue, false},
      {5, "Pause", blue, false},
      {5, "Resume", blue, false},
      {5, "Restart", blue, false},
      {6, "temperature of the gas", blue, false},
      {6, "number", blue, false},
      {7, kEnglishAddress, blue, true},
      {8, "Sound", blue, false},
      {8, "“red”", red, false},
      {8, "“yellow”", yellow, false},
      {8, "Play the plot", blue, false},
  };
  Tform3 window(nullptr);
  const std::vector<MarkedSpan> spans = markedSpans(*window.RichEdit1->document());
  // The loop runs to the table's length, so a shorter list of spans must end the test here, before
  // it is read past its end.
  ASSERT_EQ(spans.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    // A mismatch in any row fails on the same lines, so the trace adds the row's text to tell them
    // apart.
    SCOPED_TRACE(table[i].text.toStdString());
    EXPECT_EQ(spans[i].paragraph, table[i].paragraph);
    EXPECT_EQ(spans[i].text, table[i].text);
    EXPECT_EQ(spans[i].colour, table[i].colour);
    EXPECT_EQ(spans[i].underline, table[i].underline);
  }
}

TEST_F(English, LinkOpensTheEnglishPage) {
  // Stands ready before the click, so that the opened address lands in its list.
  PageOpener opener;
  Tform3 window(nullptr);
  window.show();
  QTest::mouseClick(window.Label2, Qt::LeftButton);
  // Exactly one opening is expected; with none, element 0 below would not exist.
  ASSERT_EQ(opener.opened.size(), 1);
  EXPECT_EQ(opener.opened[0], QUrl(kEnglishAddress));
}

}  // namespace
