#include "controls/focus_frame.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <utility>

#include "contrast.h"

namespace {

// A plain face of one colour that frames itself while it has the focus.
class Face : public QWidget {
 public:
  explicit Face(const QColor& colour) : colour_(colour) {
    setFocusPolicy(Qt::StrongFocus);
    resize(120, 20);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    {
      QPainter painter(this);
      painter.fillRect(rect(), colour_);
    }
    if (hasFocus()) controls::drawFocusFrame(this);
  }

 private:
  QColor colour_;
};

// `control`'s look without the focus and with it, in `window` shown beside a line edit that
// holds the focus first
std::pair<QImage, QImage> looksWithoutAndWithFocus(QWidget& window, QWidget* control) {
  auto* other = new QLineEdit(&window);
  other->move(0, 40);
  window.show();
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  other->setFocus();
  QImage plain = control->grab().toImage();
  control->setFocus();
  return {plain, control->grab().toImage()};
}

class FocusFrameOver : public testing::TestWithParam<QColor> {};

// whatever a style paints under it, the frame stands out by 3:1 along a quarter of the outline
TEST_P(FocusFrameOver, StandsOutAlongAQuarterOfTheOutline) {
  QWidget window;
  auto* face = new Face(GetParam());
  face->setParent(&window);
  const auto [plain, focused] = looksWithoutAndWithFocus(window, face);
  EXPECT_GE(pixelsChangedBy(plain, focused, 3.0), outlineLength(face->size()) / 4);
  // and only along the outline: what the control shows inside stays as it was
  EXPECT_EQ(plain.copy(face->rect().adjusted(1, 1, -1, -1)),
            focused.copy(face->rect().adjusted(1, 1, -1, -1)));
}

INSTANTIATE_TEST_SUITE_P(Faces, FocusFrameOver,
                         testing::Values(QColor(Qt::white), QColor(Qt::black),
                                         QColor(118, 118, 118), QColor(239, 239, 239),
                                         QColor(48, 140, 198), QColor(57, 57, 57)),
                         [](const auto& info) {
                           return info.param.name(QColor::HexRgb).mid(1).toStdString();
                         });

// a control of Qt's own class paints the same frame while it has the focus, and only then
TEST(FrameFocus, FramesAQtControlWhileItHasTheFocus) {
  QWidget window;
  auto* box = new QLineEdit(&window);
  box->setFrame(false);
  controls::frameFocus(box);
  const auto [plain, focused] = looksWithoutAndWithFocus(window, box);
  EXPECT_GE(pixelsChangedBy(plain, focused, 3.0), outlineLength(box->size()) / 4);
  box->clearFocus();
  EXPECT_EQ(box->grab().toImage(), plain);
}

}  // namespace
