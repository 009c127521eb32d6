#include "app/unit3.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include "app/info_window.h"
#include "app/web_address.h"

Tform3::Tform3(QWidget* owner) : QDialog(owner) {
  setObjectName("form3");
  setUpInfoWindow(this, tr("Opis programu"), QSize(421, 317), 11);

  Label2 = addCaption(this, "Label2", webAddress(), QPoint(8, 295), pixelFont("Arial", 11),
                      palette().color(QPalette::WindowText));
  QFont linkFont = Label2->font();
  linkFont.setUnderline(true);
  Label2->setFont(linkFont);
  Label2->adjustSize();
  Label2->setToolTip(tr("Połącz się ze stroną internetową"));
  Label2->setCursor(Qt::PointingHandCursor);
  Label2->installEventFilter(this);

  Image1 = addBanner(this, QPoint(0, -3));
  Label3 = addCaption(this, "Label3", kCopyright, QPoint(284, 295), pixelFont("Arial", 11),
                      palette().color(QPalette::WindowText));
  OKButton = addOkButton(this, QPoint(199, 284));

  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName("RichEdit1");
  RichEdit1->setGeometry(60, 53, 353, 204);
  RichEdit1->setFont(pixelFont("Times New Roman", 13));
  RichEdit1->setReadOnly(true);
  RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
  keepEnterInside(RichEdit1);
  setTabOrder(OKButton, RichEdit1);

  StaticText8 = addCaption(this, "StaticText8", tr("Freeware"), QPoint(56, 263),
                           pixelFont("Arial", 10), Qt::red);
  StaticText2 = addCaption(this, "StaticText2", "KORVEL", QPoint(288, 17),
                           pixelFont("Verdana", 22, true), kMaroon);
  StaticText1 = addCaption(this, "StaticText1", "Merenka w gazach", QPoint(60, 29),
                           pixelFont("Verdana", 12, true), Qt::blue);

  FormCreate();
}

void Tform3::Label1Click() {
  // nothing to tell the user if no browser answers; the window simply stays open
  QDesktopServices::openUrl(QUrl(webAddress()));
}

bool Tform3::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label1Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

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

void Tform3::LinesAdd(const QString& text) {
  QTextCursor caret = RichEdit1->textCursor();
  // moving the caret forgets the pending format, so carry it into the new paragraph
  const QTextCharFormat format = caret.charFormat();
  caret.movePosition(QTextCursor::End);
  caret.insertBlock(caret.blockFormat(), format);
  caret.insertText(text);
  RichEdit1->setTextCursor(caret);
}
