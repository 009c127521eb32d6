// Under a dark desktop theme, with window and button colours that differ, the classic palette
// keeps every text's contrast and makes the window face one colour everywhere.
#include "app/classic_palette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <cmath>

#include "app/button_face.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"

namespace {

// WCAG 2 relative luminance and contrast ratio
double luminance(const QColor& colour) {
  auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop theme whose window and button faces differ, as Adwaita-Dark's do.
class DarkTheme : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    QPalette dark(QColor(0x45, 0x45, 0x45), QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    QApplication::setPalette(dark);
    // as the program does before it builds its window
    useClassicPalette();
  }
  void TearDown() override { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

QColor pixel(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

TEST_F(DarkTheme, TheMainWindowsTextsKeepTheirContrast) {
  TForm1 form;
  const QColor face = pixel(form.centralWidget(), QPoint(1, 1));
  // the clock draws straight on the face, below its digits
  EXPECT_EQ(pixel(form.StaticText_czas, QPoint(1, 19)), face);
  EXPECT_GE(contrast(form.StaticText_czas->palette().color(QPalette::WindowText), face), 4.5);
  for (QLabel* caption : {form.StaticText1, form.StaticText2, form.StaticText3, form.StaticText4}) {
    EXPECT_GE(contrast(caption->palette().color(QPalette::WindowText), face), 4.5)
        << caption->text().toStdString();
  }
}

TEST_F(DarkTheme, TheWindowFaceIsOneColourEverywhere) {
  TForm1 form;
  const QColor face = pixel(form.centralWidget(), QPoint(1, 1));
  EXPECT_EQ(face, QColor(buttonFace()));
  EXPECT_EQ(QColor(form.rys1->picture().pixel(240, 120)), face);  // the partition
  EXPECT_EQ(QColor(form.rys2->picture().pixel(138, 5)), face);    // the histogram's field
  Tform2 about(&form);
  EXPECT_EQ(pixel(&about, QPoint(390, 5)), face);
  Tform3 description(&form);
  EXPECT_EQ(pixel(&description, QPoint(415, 100)), face);
}

TEST_F(DarkTheme, TheInformationWindowsTextsKeepTheirContrast) {
  TForm1 form;
  Tform3 description(&form);
  const QColor paper = description.RichEdit1->palette().color(QPalette::Base);
  EXPECT_EQ(pixel(description.RichEdit1->viewport(), QPoint(2, 2)), paper);
  // every run of the text, but the yellow and the red gas's names, which keep the gases' colours
  for (QTextBlock block = description.RichEdit1->document()->begin(); block.isValid();
       block = block.next()) {
    for (auto run = block.begin(); !run.atEnd(); ++run) {
      const QColor ink = run.fragment().charFormat().foreground().color();
      if (ink == QColor(Qt::yellow) || ink == QColor(Qt::red)) continue;
      EXPECT_GE(contrast(ink, paper), 4.5) << run.fragment().text().toStdString();
    }
  }
  Tform2 about(&form);
  EXPECT_GE(contrast(about.Memo1->palette().color(QPalette::Text),
                     about.Memo1->palette().color(QPalette::Base)),
            4.5);
  const QColor face = pixel(&about, QPoint(390, 5));
  for (QLabel* caption : {about.StaticText1, about.StaticText2, about.Label2}) {
    EXPECT_GE(contrast(caption->palette().color(QPalette::WindowText), face), 4.5)
        << caption->text().toStdString();
  }
}

}  // namespace
