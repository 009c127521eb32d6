// Every shipped language, Polish included: the texts fit their fixed places in
// the program's own fonts, and the Description keeps its marks on the same words.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <string>

#include "app/translation.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "qt_printers.h"
#include "text_runs.h"

namespace {

// Polish is put in front by hand because translatedLanguages() does not list it. Without it, none
// of the checks below would run on the source texts.
QStringList shippedLanguages() { return QStringList{kSourceLanguage} + translatedLanguages(); }

// the main window's face, loaded as the program loads it
void loadTahoma() {
  // The static is initialised once, so the font file is added to the application's database on the
  // first call only, however many tests ask. If the file is missing the result is false and is
  // dropped, so the tests go on and measure in whatever face Qt substitutes.
  static const bool loaded = [] {
    const QString path = "/usr/share/wine/fonts/tahoma.ttf";
    return QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
  }();
  (void)loaded;
}

int textWidth(const QWidget& widget, const QString& text) {
  return QFontMetrics(widget.font()).horizontalAdvance(text);
}

// where the style puts the group box's title, as wide as its text needs
QRect titleRect(const QGroupBox& box) {
  // QGroupBox::initStyleOption() is protected, so the fields the style reads are filled in here.
  // No check box is among the sub-controls, so no room is reserved for one beside the title.
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.textAlignment = box.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

// Runs each test once per language. The translations go in before the test body builds its
// windows, and the font is there before any width is measured. Installed translations belong to
// the whole application, so TearDown puts Polish back for whatever test runs next in the same
// process.
class ShippedLanguage : public testing::TestWithParam<QString> {
 protected:
  void SetUp() override {
    loadTahoma();
    installTranslations(GetParam());
  }
  void TearDown() override { installTranslations(kSourceLanguage); }
};

TEST_P(ShippedLanguage, LabelsStayInTheirSlots) {
  TForm1 form;
  const QRect histogram = form.rys2->geometry();
  const QRect scale = form.suwakt->geometry();
  const int clientWidth = form.centralWidget()->width();
  struct Slot {
    const char* name;
    const QLabel* label;
    int left, right;  // pixels in client coordinates, both inside the slot
  };
  // QRect::right() is the last pixel covered, left + width - 1, so both limits are inclusive. That
  // is why the other two limits subtract 1: a client area 400 pixels wide ends at pixel 399, and
  // Tmin must end one pixel before Tmax begins.
  const Slot places[] = {
      {"speed distribution over the histogram", form.StaticText1, histogram.left(),
       histogram.right()},
      {"temperature over the scroll bar", form.StaticText2, scale.left(), scale.right()},
      {"Tmin left of Tmax", form.StaticText3, scale.left(), form.StaticText4->x() - 1},
      {"Tmax inside the window", form.StaticText4, scale.left(), clientWidth - 1},
  };
  for (const Slot& slot : places) {
    SCOPED_TRACE(slot.name);
    // Both kinds of check are needed: a label may lie inside its slot and still cut its text, or
    // show the whole text and run out of the slot.
    EXPECT_GE(slot.label->width(), textWidth(*slot.label, slot.label->text()));
    EXPECT_GE(slot.label->x(), slot.left);
    EXPECT_LE(slot.label->geometry().right(), slot.right) << slot.label->text().toStdString();
  }
}

TEST_P(ShippedLanguage, GroupTitleAndItemsFitTheBox) {
  TForm1 form;
  const controls::RadioGroup& box = *form.Radion;
  const QRect title = titleRect(box);
  EXPECT_GE(title.left(), 0);
  EXPECT_LE(title.right(), box.rect().right()) << box.title().toStdString();
  for (int index : {0, 1}) {
    const QAbstractButton& item = *box.item(index);
    SCOPED_TRACE(item.text().toStdString());
    // The size hint is the width the item asks for, which may be more than it was given. x + width
    // is one past the last pixel, hence the + 1: an item at 10 asking for 60 covers 10 to 69, and
    // 70 is allowed when the contents end at 69.
    EXPECT_LE(item.x() + item.sizeHint().width(), box.contentsRect().right() + 1);
  }
}

TEST_P(ShippedLanguage, MenuBarIsOneRowInsideTheWindow) {
  TForm1 form;
  const QMenuBar& bar = *form.MainMenu1;
  EXPECT_EQ(bar.heightForWidth(form.centralWidget()->width()), bar.sizeHint().height());
  // Start's top edge stands for the row; an item wrapped onto a second row would have a larger
  // one.
  const int top = bar.actionGeometry(form.Start1).top();
  for (QAction* item : bar.actions()) {
    SCOPED_TRACE(item->text().toStdString());
    const QRect place = bar.actionGeometry(item);
    // An empty rectangle has to be ruled out first: a null QRect has a right() of -1 and would
    // pass the last check unnoticed.
    EXPECT_FALSE(place.isEmpty());
    EXPECT_EQ(place.top(), top);
    EXPECT_LE(place.right(), form.centralWidget()->width() - 1);
  }
}

TEST_P(ShippedLanguage, ClockShowsThreeDigitsWhole) {
  TForm1 form;
  const QLabel& clock = *form.StaticText_czas;
  // The pattern is looked up in TForm1's own context, so the translated form is measured, with 999
  // as the largest three-digit time.
  EXPECT_LE(textWidth(clock, TForm1::tr("t=%1").arg(999)), clock.width());
}

// Lets two unrelated window classes share one check. The pointers own nothing and are used only
// while the window on the caller's stack is alive.
struct InfoWindowParts {
  const QDialog* window;
  const QPushButton* ok;
};

void expectCaptionAndButtonFit(const InfoWindowParts& parts) {
  // the title bar holds the icon, the caption and the close button; the
  // window's title font is approximated by the application's font
  const int titleBar = parts.window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  EXPECT_LE(QFontMetrics(QApplication::font()).horizontalAdvance(parts.window->windowTitle()),
            parts.window->width() - 3 * titleBar)
      << parts.window->windowTitle().toStdString();
  const int margin = parts.ok->style()->pixelMetric(QStyle::PM_ButtonMargin);
  EXPECT_LE(textWidth(*parts.ok, parts.ok->text()), parts.ok->width() - 2 * margin);
}

TEST_P(ShippedLanguage, AboutCaptionAndButtonFit) {
  Tform2 window(nullptr);
  expectCaptionAndButtonFit({&window, window.OKButton});
}

TEST_P(ShippedLanguage, DescriptionCaptionAndButtonFit) {
  Tform3 window(nullptr);
  expectCaptionAndButtonFit({&window, window.OKButton});
}

TEST_P(ShippedLanguage, AboutTermsAreTenUnwrappedLines) {
  Tform2 window(nullptr);
  // lineCount() counts lines already laid out, so the window is shown first to have the text laid
  // out at the box's real width.
  window.show();
  const QTextDocument& terms = *window.Memo1->document();
  EXPECT_EQ(terms.blockCount(), 10);
  for (QTextBlock line = terms.begin(); line.isValid(); line = line.next())
    EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
  // A maximum of 0 means there is nothing to scroll to, so the lines fit the box in height as well
  // as in width.
  EXPECT_EQ(window.Memo1->verticalScrollBar()->maximum(), 0);
}

TEST_P(ShippedLanguage, LinkEndsLeftOfTheOkButton) {
  Tform3 window(nullptr);
  EXPECT_GE(window.Label2->width(), textWidth(*window.Label2, window.Label2->text()));
  // right() is the label's last pixel, so a label ending at 199 passes with a button starting at
  // 200.
  EXPECT_LT(window.Label2->geometry().right(), window.OKButton->x());
}

// paragraph, colour and underline of each marked run, without the words
std::vector<std::tuple<int, QString, bool>> markLayout(const std::vector<MarkedSpan>& spans) {
  std::vector<std::tuple<int, QString, bool>> layout;
  for (const MarkedSpan& span : spans)
    layout.emplace_back(span.paragraph, span.colour.name(), span.underline);
  return layout;
}

TEST_P(ShippedLanguage, DescriptionKeepsThePolishMarks) {
  // The Polish marks are the yardstick, so the fixture's language is set aside while they are
  // read. The temporary window dies at the end of the next statement; the spans outlive it because
  // markedSpans() returns copies. The tested language must be back before the second window is
  // built.
  installTranslations(kSourceLanguage);
  const std::vector<MarkedSpan> polish = markedSpans(*Tform3(nullptr).RichEdit1->document());
  installTranslations(GetParam());
  Tform3 window(nullptr);
  const QTextDocument& document = *window.RichEdit1->document();
  EXPECT_EQ(document.blockCount(), 8);
  EXPECT_EQ(markLayout(markedSpans(document)), markLayout(polish));
  // a mistyped mark would show as text
  EXPECT_FALSE(document.toPlainText().contains('<')) << document.toPlainText().toStdString();
}

TEST_P(ShippedLanguage, DescriptionNamesTheCommandsAsTheMenuDoes) {
  TForm1 form;
  Tform3 window(&form);
  QStringList bluePhrasesOfParagraph5;
  for (const MarkedSpan& span : markedSpans(*window.RichEdit1->document()))
    if (span.paragraph == 5 && span.colour == Qt::blue) bluePhrasesOfParagraph5 << span.text;
  // The whole run has to equal the menu text: a blue "Start" matches, but "Start," with its comma
  // coloured does not. Since markedSpans() joins neighbours of equal format, two commands also
  // need differently formatted text between them.
  for (const QAction* command : {form.Start1, form.Pauza1, form.Kontynuacja1, form.Restart1})
    EXPECT_TRUE(bluePhrasesOfParagraph5.contains(command->text()))
        << command->text().toStdString() << " not in "
        << bluePhrasesOfParagraph5.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Translations, ShippedLanguage, testing::ValuesIn(shippedLanguages()),
                         [](const testing::TestParamInfo<QString>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // each name once. "en" and "pl" pass; a code with a hyphen would have
                           // to be rewritten.
                           return info.param.toStdString();
                         });

}  // namespace
