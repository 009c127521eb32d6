// Under a dark desktop theme, with window and button colours that differ, the classic palette
// keeps every text's contrast and makes the window face one colour everywhere; in every style,
// every text is read at 4.5:1 as the program paints it.
#include "app/classic_palette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "app/button_face.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "contrast.h"
#include "layout/windows.h"
#include "program_style.h"

namespace {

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
  EXPECT_EQ(face, QColor::fromRgb(layout::kFace));                // the face the page shows too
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

// ---- the program's look in each style ----

class ClassicLook : public testing::TestWithParam<std::string> {};

TEST_P(ClassicLook, TheStyleInUsePaintsInThePalettesColours) {
  const std::string started_in = QApplication::style()->name().toStdString();
  const ProgramStyle program(GetParam());
  EXPECT_FALSE(paintsOwnColours(QApplication::style()));
  const std::string kept = GetParam() == "default" ? started_in : GetParam();
  const bool replaced = GetParam().starts_with("Adwaita");
  EXPECT_EQ(QApplication::style()->name().toStdString(),
            replaced ? "fusion" : QString::fromStdString(kept).toLower().toStdString());
}

// the texts a user reads, taken from the pixels the program paints
TEST_P(ClassicLook, EveryTextReaches45To1) {
  const ProgramStyle program(GetParam());
  TForm1 form;
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  std::vector<std::pair<std::string, TextColours>> texts;
  auto read = [&texts](const std::string& name, QWidget* widget, const QRect& rect) {
    texts.emplace_back(name, textColours(widget, rect));
  };
  controls::MenuBar* bar = form.MainMenu1;
  read("command", bar, bar->actionGeometry(form.Start1));
  bar->toggleKeyboardMode();
  ASSERT_EQ(bar->activeAction(), form.Start1);
  read("highlighted command", bar, bar->actionGeometry(form.Start1));
  bar->toggleKeyboardMode();
  form.Pomoc1->popup(form.mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Pomoc1));
  form.Pomoc1->setActiveAction(form.Opisprogramu1);
  read("highlighted menu item", form.Pomoc1, form.Pomoc1->actionGeometry(form.Opisprogramu1));
  read("menu item", form.Pomoc1, form.Pomoc1->actionGeometry(form.Oprogramie1));
  form.Pomoc1->hide();
  for (int index : {0, 1}) {
    QAbstractButton* item = form.Radion->item(index);
    QStyleOptionButton option;
    option.initFrom(item);
    option.text = item->text();
    read("radio label " + item->text().toStdString(), item,
         item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item));
  }
  read("group title", form.Radion, QRect(0, 0, form.Radion->width(), form.fontMetrics().height()));
  for (QLabel* caption : {form.StaticText1, form.StaticText2, form.StaticText3, form.StaticText4}) {
    read("caption " + caption->text().toStdString(), caption, caption->rect());
  }
  // round the caption only: the face of a button may be shaded from top to bottom
  auto caption_of = [](QAbstractButton* button) {
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, text + QSize(2, 2),
                               button->rect());
  };
  Tform2 about(&form);
  read("About OK", about.OKButton, caption_of(about.OKButton));
  Tform3 description(&form);
  read("Description OK", description.OKButton, caption_of(description.OKButton));
  read("link", description.Label2, description.Label2->rect());
  for (const auto& [name, colours] : texts) {
    EXPECT_GE(colours.ratio(), 4.5) << name << ": " << colours.ink.name().toStdString() << " on "
                                    << colours.background.name().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, ClassicLook, testing::ValuesIn(programStyles()),
                         [](const auto& info) { return styleTestName(info.param); });

// A style that paints push buttons dark whatever the palette says, as Adwaita-Dark does.
class OwnDarkButtons : public QProxyStyle {
 public:
  OwnDarkButtons() : QProxyStyle(QStringLiteral("Windows")) {}
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_PushButtonBevel) {
      painter->fillRect(option->rect, QColor(57, 57, 57));
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

TEST(ClassicStyle, AStyleWithColoursOfItsOwnMakesWayForFusion) {
  const QString previous = QApplication::style()->name();
  const QPalette palette = QApplication::palette();
  QApplication::setStyle(new OwnDarkButtons);
  EXPECT_TRUE(paintsOwnColours(QApplication::style()));
  useClassicPalette();
  EXPECT_EQ(QApplication::style()->name(), QString("fusion"));
  EXPECT_GE(contrast(QApplication::palette().color(QPalette::Highlight),
                     QApplication::palette().color(QPalette::HighlightedText)),
            4.5);
  QApplication::setStyle(previous);
  QApplication::setPalette(palette);
}

}  // namespace
