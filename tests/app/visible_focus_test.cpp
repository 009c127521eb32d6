// The control with the keyboard focus is seen to have it from the start, in every window and in
// every style: its look changes by at least 3:1 along at least a quarter of its outline.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "contrast.h"
#include "program_style.h"

namespace {

struct FocusCase {
  const char* name;
  std::function<QWidget*()> make_window;
  std::function<QWidget*(QWidget*)> control;    // the control whose focus must show
  std::function<QWidget*(QWidget*)> elsewhere;  // another one that takes the focus
};

template <typename Window>
std::function<QWidget*()> make() {
  return [] { return new Window(nullptr); };
}

const FocusCase kControls[] = {
    {"ScrollBar", make<TForm1>(), [](QWidget* w) { return static_cast<TForm1*>(w)->suwakt; },
     [](QWidget* w) { return static_cast<TForm1*>(w)->Radion->item(0); }},
    {"RadioItem", make<TForm1>(),
     [](QWidget* w) { return static_cast<TForm1*>(w)->Radion->item(0); },
     [](QWidget* w) { return static_cast<TForm1*>(w)->suwakt; }},
    {"AboutOk", make<Tform2>(), [](QWidget* w) { return static_cast<Tform2*>(w)->OKButton; },
     [](QWidget* w) { return static_cast<Tform2*>(w)->Memo1; }},
    {"AboutText", make<Tform2>(), [](QWidget* w) { return static_cast<Tform2*>(w)->Memo1; },
     [](QWidget* w) { return static_cast<Tform2*>(w)->OKButton; }},
    {"DescriptionOk", make<Tform3>(), [](QWidget* w) { return static_cast<Tform3*>(w)->OKButton; },
     [](QWidget* w) { return static_cast<Tform3*>(w)->RichEdit1; }},
    {"DescriptionText", make<Tform3>(),
     [](QWidget* w) { return static_cast<Tform3*>(w)->RichEdit1; },
     [](QWidget* w) { return static_cast<Tform3*>(w)->OKButton; }},
    {"DescriptionLink", make<Tform3>(), [](QWidget* w) { return static_cast<Tform3*>(w)->Label2; },
     [](QWidget* w) { return static_cast<Tform3*>(w)->OKButton; }},
};

class VisibleFocus : public testing::TestWithParam<std::tuple<std::string, const FocusCase*>> {};

TEST_P(VisibleFocus, TheFocusedControlStandsOutAlongAQuarterOfItsOutline) {
  const auto& [style, control_case] = GetParam();
  const ProgramStyle program(style);
  std::unique_ptr<QWidget> window(control_case->make_window());
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QWidget* control = control_case->control(window.get());
  // the focus arrives as it does at opening, not by Tab: no keyboard use has been seen yet
  control_case->elsewhere(window.get())->setFocus(Qt::OtherFocusReason);
  const QImage plain = control->grab().toImage();
  control->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(control->hasFocus());
  const QImage focused = control->grab().toImage();
  EXPECT_GE(pixelsChangedBy(plain, focused, 3.0), outlineLength(control->size()) / 4);
}

INSTANTIATE_TEST_SUITE_P(Windows, VisibleFocus,
                         testing::Combine(testing::ValuesIn(programStyles()), testing::ValuesIn([] {
                                            std::vector<const FocusCase*> cases;
                                            for (const FocusCase& c : kControls)
                                              cases.push_back(&c);
                                            return cases;
                                          }())),
                         [](const auto& info) {
                           return styleTestName(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param)->name;
                         });

}  // namespace
