/*
 * Lays out the Description dialog and provides the small text-writing steps its story is built
 * from. The constructor creates the controls first and then calls FormCreate, which feeds the
 * paragraphs through these steps. They share the caret of RichEdit1: its pending character format
 * decides how the next inserted text looks, so the order of calls matters.
 */
#include "app/unit3.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include "app/info_window.h"
#include "app/qt_catalog.h"
#include "app/web_address.h"
#include "controls/accessibility.h"
#include "controls/focus_frame.h"
#include "text/program_texts.h"

using namespace text::description;
namespace place = layout::description;
namespace info = layout::info_window;

Tform3::Tform3(QWidget* owner) : QDialog(owner) {
  setObjectName("form3");
  // Comes before the link label exists, so that the first accessible interface made for it is
  // already the link one. Qt ignores a factory it already has, so each opening of the window can
  // repeat the call.
  controls::installAccessibility();
  setUpInfoWindow(this, translated(kTitle), place::kClient, place::kFont);

  Label2 = new controls::LinkLabel(webAddress(), this);
  styleCaption(Label2, "Label2", qPoint(place::kLink), pixelFont(info::kSmallFont),
               palette().color(QPalette::WindowText));
  QFont linkFont = Label2->font();
  linkFont.setUnderline(true);
  Label2->setFont(linkFont);
  Label2->adjustSize();
  Label2->setToolTip(translated(kLinkHint));
  // The press action of the label's accessible interface emits the same signal, so assistive
  // technology reaches Label1Click too.
  connect(Label2, &controls::LinkLabel::Click, this, &Tform3::Label1Click);

  Image1 = addBanner(this, place::kBanner);
  Label3 = addCaption(this, "Label3", kCopyright, qPoint(place::kCopyright),
                      pixelFont(info::kSmallFont), palette().color(QPalette::WindowText));
  OKButton = addOkButton(this, place::kOk);

  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName("RichEdit1");
  RichEdit1->setAccessibleName(translated(kTextName));
  RichEdit1->setGeometry(qRect(place::kStory));
  RichEdit1->setFont(pixelFont(place::kStoryFont));
  RichEdit1->setReadOnly(true);
  // Set after setReadOnly, which would otherwise overwrite the keyboard flag.
  RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
  QPalette paper = RichEdit1->palette();
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::Text, Qt::black);
  RichEdit1->setPalette(paper);
  keepEnterInside(RichEdit1);
  controls::frameFocus(RichEdit1);
  // Tab leaves the read-only text for the link instead of being swallowed by it
  RichEdit1->setTabChangesFocus(true);
  setTabOrder(OKButton, RichEdit1);
  setTabOrder(RichEdit1, Label2);

  StaticText8 = addCaption(this, "StaticText8", translated(kFreeware), qPoint(place::kFreeware),
                           pixelFont(place::kFreewareFont), qColour(info::kFreewareColour));
  StaticText2 = addCaption(this, "StaticText2", "KORVEL", qPoint(place::kKorvel),
                           pixelFont(info::kKorvelFont), qColour(info::kKorvelColour));
  StaticText1 = addCaption(this, "StaticText1", "Merenka w gazach", qPoint(place::kName),
                           pixelFont(info::kNameFont), qColour(info::kNameColour));

  // Runs last because it writes through RichEdit1's caret. Its SetTextFont call also replaces the
  // pixel size given to the box above with a size in points.
  FormCreate();
}

void Tform3::Label1Click() {
  // nothing to tell the user if no browser answers; the window simply stays open
  QDesktopServices::openUrl(QUrl(webAddress()));
}

// textCursor() returns a copy, so the changed caret must be handed back with setTextCursor.
// Without a selection, setCharFormat recolours nothing already written; it sets the format of the
// next insertion. Starting from the current format keeps the face chosen by SetTextFont.
void Tform3::SetTextAttr(const QColor& colour, FontStyles style) {
  QTextCursor caret = RichEdit1->textCursor();
  QTextCharFormat format = caret.charFormat();
  format.setForeground(colour);
  format.setFontWeight(style.testFlag(FontStyle::Bold) ? QFont::Bold : QFont::Normal);
  format.setFontItalic(style.testFlag(FontStyle::Italic));
  format.setFontUnderline(style.testFlag(FontStyle::Underline));
  format.setFontStrikeOut(style.testFlag(FontStyle::StrikeOut));
  caret.setCharFormat(format);
  RichEdit1->setTextCursor(caret);
}

// The face goes into the caret's pending format, but the size goes into the font of the whole box,
// so it also applies to text already there that has no size of its own. QFont refuses a size of
// zero or less and keeps the old one.
void Tform3::SetTextFont(const QString& face, int points) {
  QTextCursor caret = RichEdit1->textCursor();
  QTextCharFormat format = caret.charFormat();
  format.setFontFamilies({face});
  caret.setCharFormat(format);
  RichEdit1->setTextCursor(caret);
  QFont font = RichEdit1->font();
  font.setPointSize(points);
  RichEdit1->setFont(font);
}

void Tform3::AddText(const QString& text) {
  QTextCursor caret = RichEdit1->textCursor();
  caret.insertText(text);
  RichEdit1->setTextCursor(caret);
}

// Adds at the end wherever the caret stood. FormCreate passes an empty string, which just opens
// the paragraph for the runs that AddText then writes into it.
void Tform3::LinesAdd(const QString& text) {
  QTextCursor caret = RichEdit1->textCursor();
  // moving the caret forgets the pending format, so carry it into the new paragraph
  const QTextCharFormat format = caret.charFormat();
  caret.movePosition(QTextCursor::End);
  caret.insertBlock(caret.blockFormat(), format);
  caret.insertText(text);
  RichEdit1->setTextCursor(caret);
}
