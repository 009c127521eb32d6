/*
 * Runs the shared information window checks on Tform2, then checks that its text fits unwrapped
 * and that its picture is clipped.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "app/unit2.h"
#include "info_window_checks.h"

QPlainTextEdit* textBoxOf(Tform2& window) { return window.Memo1; }
INSTANTIATE_TYPED_TEST_SUITE_P(About, InfoWindow, Tform2);

namespace {

TEST(About, TermsAreTenUnwrappedLinesNamingTheProgramAndItsOwner) {
  Tform2 window(nullptr);
  window.show();
  const QTextDocument& terms = *window.Memo1->document();
  ASSERT_EQ(terms.blockCount(), 10);
  for (QTextBlock line = terms.begin(); line.isValid(); line = line.next()) {
    // A block's line count comes from its layout, hence the window is shown first; a wrapped line
    // would count 2 or more.
    EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
  }
  EXPECT_TRUE(terms.toPlainText().contains("„Merenka w gazach”"));
  EXPECT_TRUE(terms.toPlainText().contains("KORVEL"));
  // without scroll bars all ten lines must fit the box
  EXPECT_EQ(window.Memo1->verticalScrollBar()->maximum(), 0);
}

TEST(About, BannerIsCutAtTheBottomEdge) {
  Tform2 window(nullptr);
  EXPECT_EQ(window.Image1->pos(), QPoint(0, 0));
  // The picture reaches below the window, which clips it there.
  EXPECT_GT(window.Image1->geometry().bottom(), window.height());
}

}  // namespace
