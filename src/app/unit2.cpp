/*
 * Builds the About dialog entirely in its constructor, from texts, positions and fonts defined
 * elsewhere; the shared info-window helpers supply the frame, banner, captions and OK button. The
 * terms go into a read-only text box configured here, which belongs to the dialog and is deleted
 * with it.
 */
#include "app/unit2.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/info_window.h"
#include "app/qt_catalog.h"
#include "controls/focus_frame.h"
#include "text/program_texts.h"

using namespace text::about;
namespace place = layout::about;
namespace info = layout::info_window;

Tform2::Tform2(QWidget* owner) : QDialog(owner) {
  setObjectName("form2");
  setUpInfoWindow(this, translated(kTitle), place::kClient, place::kFont);

  Image1 = addBanner(this, place::kBanner);
  Label2 = addCaption(this, "Label2", kCopyright, qPoint(place::kCopyright),
                      pixelFont(info::kSmallFont), palette().color(QPalette::WindowText));
  OKButton = addOkButton(this, place::kOk);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setAccessibleName(translated(kTermsName));
  Memo1->setGeometry(qRect(place::kTerms));
  Memo1->setFont(pixelFont(info::kSmallFont));
  // The colours are changed in a copy of the palette, so they take effect only through setPalette.
  // Fixing both keeps the text black on white whatever the desktop theme.
  QPalette white = Memo1->palette();
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Text, Qt::black);
  Memo1->setPalette(white);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setPlainText(translated(kTerms));
  Memo1->setReadOnly(true);
  // Has to follow setReadOnly, which resets these flags to mouse selection alone. The keyboard
  // flag lets the caret travel through a text that shows no scroll bars.
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->moveCursor(QTextCursor::Start);
  keepEnterInside(Memo1);
  controls::frameFocus(Memo1);
  setTabOrder(OKButton, Memo1);

  StaticText8 = addCaption(this, "StaticText8", translated(kFreeware), qPoint(place::kFreeware),
                           pixelFont(info::kSmallFont), qColour(info::kFreewareColour));
  StaticText1 = addCaption(this, "StaticText1", "KORVEL", qPoint(place::kKorvel),
                           pixelFont(info::kKorvelFont), qColour(info::kKorvelColour));
  StaticText2 = addCaption(this, "StaticText2", "Merenka w gazach", qPoint(place::kName),
                           pixelFont(info::kNameFont), qColour(info::kNameColour));
}
