#include "app/unit2.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/info_window.h"
#include "app/qt_catalog.h"
#include "controls/focus_frame.h"
#include "text/program_texts.h"

using namespace text::about;

Tform2::Tform2(QWidget* owner) : QDialog(owner) {
  setObjectName("form2");
  setUpInfoWindow(this, translated(kTitle), QSize(396, 265), 9);

  Image1 = addBanner(this, QPoint(0, 0));
  Label2 = addCaption(this, "Label2", kCopyright, QPoint(264, 243), pixelFont("Arial", 11),
                      palette().color(QPalette::WindowText));
  OKButton = addOkButton(this, QPoint(175, 233));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setAccessibleName(translated(kTermsName));
  Memo1->setGeometry(79, 80, 309, 147);
  Memo1->setFont(pixelFont("Arial", 11));
  QPalette white = Memo1->palette();
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Text, Qt::black);
  Memo1->setPalette(white);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setPlainText(translated(kTerms));
  Memo1->setReadOnly(true);
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->moveCursor(QTextCursor::Start);
  keepEnterInside(Memo1);
  controls::frameFocus(Memo1);
  setTabOrder(OKButton, Memo1);

  StaticText8 = addCaption(this, "StaticText8", translated(kFreeware), QPoint(79, 244),
                           pixelFont("Arial", 11), Qt::red);
  StaticText1 = addCaption(this, "StaticText1", "KORVEL", QPoint(293, 44),
                           pixelFont("Verdana", 22, true), kMaroon);
  StaticText2 = addCaption(this, "StaticText2", "Merenka w gazach", QPoint(79, 56),
                           pixelFont("Verdana", 12, true), Qt::blue);
}
