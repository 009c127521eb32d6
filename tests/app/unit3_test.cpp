/*
 * Checks the description window: its paragraphs, their coloured words, its scrolling and its link.
 * The formatting test flattens the document into runs with runsOf, sets aside the plain black ones
 * and compares the rest with a table in reading order. The shared information window checks are
 * run on Tform3 as well, reaching its text through textBoxOf.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <vector>

#include "app/unit3.h"
#include "app/web_address.h"
#include "info_window_checks.h"
#include "page_opener.h"

QTextEdit* textBoxOf(Tform3& window) { return window.RichEdit1; }
INSTANTIATE_TYPED_TEST_SUITE_P(Description, InfoWindow, Tform3);

namespace {

// One stretch of text with a single formatting, as the reader sees it.
struct TextRun {
  int paragraph;  // 1-based
  QString text;
  std::optional<QColor> colour;  // empty: the box's default text colour
  bool underline;
  bool otherStyle;  // bold, italic or strike-out
};

// Merges neighbouring fragments of equal formatting into runs.
std::vector<TextRun> runsOf(const QTextDocument& document) {
  std::vector<TextRun> runs;
  int paragraph = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Counted before the fragments are visited, so a paragraph that yields no run still moves the
    // numbers of those after it.
    ++paragraph;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      TextRun run{
          paragraph, it.fragment().text(), std::nullopt, format.fontUnderline(),
          format.fontWeight() > QFont::Normal || format.fontItalic() || format.fontStrikeOut()};
      // An unset foreground still returns a brush, so the property is asked for first; without
      // that, default text could not be told from text given a colour.
      if (format.hasProperty(QTextFormat::ForegroundBrush))
        run.colour = format.foreground().color();
      // A document may split evenly formatted text into several fragments. Two blue neighbours
      // become one run, but runs never join across a paragraph border.
      if (!runs.empty() && runs.back().paragraph == run.paragraph &&
          runs.back().colour == run.colour && runs.back().underline == run.underline) {
        runs.back().text += run.text;
      } else {
        runs.push_back(run);
      }
    }
  }
  return runs;
}

const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// An empty colour does not equal black, so text left in the default colour is not taken for plain
// black.
bool isPlainBlack(const TextRun& run) { return run.colour == kBlack && !run.underline; }

TEST(Description, HasItsParagraphsWithTheirTopicsInOrder) {
  Tform3 window(nullptr);
  const QTextDocument& document = *window.RichEdit1->document();
  // Stops the test on any other count, as the loop below uses the paragraph's position as an index
  // into the eight topics.
  ASSERT_EQ(document.blockCount(), 8);
  const QString address = kWebAddress;
  // words each paragraph's topic cannot do without
  const std::vector<std::vector<QString>> topics = {
      {"Zjawisko", "dyfuzji", "stężeniu", "zderzeń"},
      {"fazie gazowej", "temperatury", "transportu masy."},
      {"zjawiskach transportu", address + "."},
      {},
      {"Start", "Pauza", "Kontynuacja", "Restart", "przegrodę"},
      {"rozkład prędkości", "Maxwella", "„małej”", "temperaturę gazu", "liczbę"},
      {"Maxwella", address + "."},
      {"zamkniętymi oczami", "Dźwięk", "klawisz D", "ściankę", "Odsłuchaj wykres", "55 %"},
  };
  int paragraph = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++paragraph) {
    SCOPED_TRACE(paragraph + 1);
    for (const QString& word : topics[paragraph])
      EXPECT_TRUE(block.text().contains(word)) << word.toStdString();
  }
  // Block numbers start at 0, so this is the fourth paragraph, the one without topic words: it
  // holds a single space.
  EXPECT_EQ(document.findBlockByNumber(3).text(), " ");
  EXPECT_TRUE(document.findBlockByNumber(0).text().startsWith("Zjawisko dyfuzji"));
  EXPECT_TRUE(document.findBlockByNumber(2).text().endsWith(address + "."));
  EXPECT_TRUE(document.findBlockByNumber(6).text().endsWith(address + "."));
}

TEST(Description, ColouredAndUnderlinedRunsStandWhereTheyBelong) {
  struct Expected {
    int paragraph;
    QString text;
    QColor colour;
    bool underline;
  };
  const QString address = kWebAddress;
  // The order matters, since entry i is compared with the i-th marked run. Repeated words are
  // listed once for each occurrence, in the case they have in the text.
  const std::vector<Expected> table = {
      {1, "dyfuzji", kBlue, false},
      {2, "dyfuzja", kBlue, false},
      {2, "Dyfuzja", kBlue, false},
      {2, "Dyfuzja", kBlue, false},
      {2, "dyfuzja", kBlue, false},
      {2, "transportu masy.", kBlue, false},
      {3, address, kBlue, true},
      {5, "mieszanie się", kBlue, false},
      {5, "„żółtego”", kYellow, false},
      {5, "„czerwonego”", kRed, false},
      {5, "Start", kBlue, false},
      {5, "Pauza", kBlue, false},
      {5, "Kontynuacja", kBlue, false},
      {5, "Restart", kBlue, false},
      {6, "temperaturę gazu", kBlue, false},
      {6, "liczbę", kBlue, false},
      {7, address, kBlue, true},
      {8, "Dźwięk", kBlue, false},
      {8, "„czerwony”", kRed, false},
      {8, "„żółty”", kYellow, false},
      {8, "Odsłuchaj wykres", kBlue, false},
  };

  Tform3 window(nullptr);
  const std::vector<TextRun> runs = runsOf(*window.RichEdit1->document());
  ASSERT_FALSE(runs.empty());
  // the opening word keeps the box's own colour, and the blue term follows it at once
  EXPECT_EQ(runs[0].paragraph, 1);
  EXPECT_EQ(runs[0].text, "Zjawisko ");
  EXPECT_FALSE(runs[0].colour.has_value());
  EXPECT_FALSE(runs[0].underline);

  std::vector<TextRun> marked;
  // The first run was checked above and is the only one allowed to have no colour of its own, so
  // the loop starts at 1.
  for (std::size_t i = 1; i < runs.size(); ++i) {
    EXPECT_TRUE(runs[i].colour.has_value()) << "run without colour: " << runs[i].text.toStdString();
    EXPECT_FALSE(runs[i].otherStyle) << runs[i].text.toStdString();
    if (!isPlainBlack(runs[i])) marked.push_back(runs[i]);
  }
  EXPECT_EQ(marked.size(), table.size());
  // The shorter length bounds the loop: when the counts differ, the check above has already
  // failed, and the pairs that exist are still compared to show where the lists part.
  for (std::size_t i = 0; i < std::min(marked.size(), table.size()); ++i) {
    SCOPED_TRACE(table[i].text.toStdString());
    EXPECT_EQ(marked[i].paragraph, table[i].paragraph);
    EXPECT_EQ(marked[i].text, table[i].text);
    EXPECT_EQ(marked[i].colour, table[i].colour);
    EXPECT_EQ(marked[i].underline, table[i].underline);
  }
}

TEST(Description, SecondOpeningBuildsTheSameTextAfresh) {
  QWidget owner;
  QString first;
  {
    // The inner block destroys this window before the second is built, so the same text cannot
    // come from a window that was merely kept. Both have the same owner, which outlives them.
    Tform3 window(&owner);
    first = window.RichEdit1->toHtml();
    execPressingEnter(window);
  }
  Tform3 again(&owner);
  EXPECT_EQ(again.RichEdit1->document()->blockCount(), 8);
  EXPECT_EQ(again.RichEdit1->toHtml(), first);
}

TEST(Description, TextStartsAtTheTopAndScrollsOnlyVertically) {
  Tform3 window(nullptr);
  // Scroll bars report themselves visible only inside a shown window, so the checks below need
  // this call.
  window.show();
  const QScrollBar* vertical = window.RichEdit1->verticalScrollBar();
  EXPECT_TRUE(vertical->isVisible());
  EXPECT_EQ(vertical->value(), 0);
  EXPECT_FALSE(window.RichEdit1->horizontalScrollBar()->isVisible());
}

TEST(Description, ClickOnTheLinkOpensItsPageAndKeepsTheWindow) {
  // Must exist before the click, as it collects the addresses that are opened.
  PageOpener opener;
  Tform3 window(nullptr);
  window.show();
  EXPECT_EQ(window.Label2->toolTip(), "Połącz się ze stroną internetową");
  QTest::mouseClick(window.Label2, Qt::LeftButton);
  // Ends the test when nothing was opened, so that element 0 can be read below.
  ASSERT_EQ(opener.opened.size(), 1);
  EXPECT_EQ(opener.opened[0], QUrl(window.Label2->text()));
  EXPECT_EQ(opener.opened[0].scheme(), "https");
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
