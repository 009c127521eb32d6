// The control with the keyboard focus is seen to have it from the start, in every window.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"

namespace {

struct FocusCase {
  const char* name;
  std::function<QWidget*()> make_window;
  std::function<QWidget*(QWidget*)> control;    // the control whose focus must show
  std::function<QWidget*(QWidget*)> elsewhere;  // another one that takes the focus
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class VisibleFocus : public testing::TestWithParam<FocusCase> {};

TEST_P(VisibleFocus, TheFocusedControlLooksDifferent) {
  std::unique_ptr<QWidget> window(GetParam().make_window());
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QWidget* control = GetParam().control(window.get());
  // the focus arrives as it does at opening, not by Tab: no keyboard use has been seen yet
  GetParam().elsewhere(window.get())->setFocus(Qt::OtherFocusReason);
  const QImage plain = control->grab().toImage();
  control->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(control->hasFocus());
  const QImage focused = control->grab().toImage();
  int changed = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) changed += plain.pixel(x, y) != focused.pixel(x, y);
  }
  EXPECT_GT(changed, 10);
}

template <typename Window>
std::function<QWidget*()> make() {
  return [] { return new Window(nullptr); };
}

INSTANTIATE_TEST_SUITE_P(
    Windows, VisibleFocus,
    testing::Values(FocusCase{"ScrollBar", make<TForm1>(),
                              [](QWidget* w) { return static_cast<TForm1*>(w)->suwakt; },
                              [](QWidget* w) { return static_cast<TForm1*>(w)->Radion->item(0); }},
                    FocusCase{"RadioItem", make<TForm1>(),
                              [](QWidget* w) { return static_cast<TForm1*>(w)->Radion->item(0); },
                              [](QWidget* w) { return static_cast<TForm1*>(w)->suwakt; }},
                    FocusCase{"AboutOk", make<Tform2>(),
                              [](QWidget* w) { return static_cast<Tform2*>(w)->OKButton; },
                              [](QWidget* w) { return static_cast<Tform2*>(w)->Memo1; }},
                    FocusCase{"DescriptionOk", make<Tform3>(),
                              [](QWidget* w) { return static_cast<Tform3*>(w)->OKButton; },
                              [](QWidget* w) { return static_cast<Tform3*>(w)->RichEdit1; }},
                    FocusCase{"DescriptionText", make<Tform3>(),
                              [](QWidget* w) { return static_cast<Tform3*>(w)->RichEdit1; },
                              [](QWidget* w) { return static_cast<Tform3*>(w)->OKButton; }},
                    FocusCase{"DescriptionLink", make<Tform3>(),
                              [](QWidget* w) { return static_cast<Tform3*>(w)->Label2; },
                              [](QWidget* w) { return static_cast<Tform3*>(w)->OKButton; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
