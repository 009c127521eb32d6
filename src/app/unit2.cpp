#include "app/unit2.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/info_window.h"

namespace {

// Ten lines, short enough that none of them wraps in the memo.
constexpr const char* kTerms[] = {
    "Program „Merenka w gazach”, zwany dalej programem,",
    "jest własnością swojego autora – KORVEL.",
    "Program jest bezpłatny (freeware), co oznacza,",
    "że wolno go bez opłat używać i przekazywać innym.",
    "Programu nie wolno sprzedawać ani przekazywać innym",
    "za opłatą. Wolno go rozpowszechniać wyłącznie",
    "w niezmienionej postaci.",
    "Autor dołożył wszelkich starań, aby program działał",
    "poprawnie, lecz nie odpowiada za żadne szkody",
    "wynikłe z jego użycia.",
};

}  // namespace

Tform2::Tform2(QWidget* owner) : QDialog(owner) {
  setObjectName("form2");
  setUpInfoWindow(this, "O programie", QSize(396, 265), 9);

  Image1 = addBanner(this, QPoint(0, 0));
  Label2 = addCaption(this, "Label2", kCopyright, QPoint(264, 243), pixelFont("Arial", 11),
                      palette().color(QPalette::WindowText));
  OKButton = addOkButton(this, QPoint(175, 233));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(79, 80, 309, 147);
  Memo1->setFont(pixelFont("Arial", 11));
  QPalette white = Memo1->palette();
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Text, Qt::black);
  Memo1->setPalette(white);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  for (const char* line : kTerms) Memo1->appendPlainText(line);
  Memo1->setReadOnly(true);
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->moveCursor(QTextCursor::Start);
  keepEnterInside(Memo1);
  setTabOrder(OKButton, Memo1);

  StaticText8 =
      addCaption(this, "StaticText8", "Freeware", QPoint(79, 244), pixelFont("Arial", 11), Qt::red);
  StaticText1 = addCaption(this, "StaticText1", "KORVEL", QPoint(293, 44),
                           pixelFont("Verdana", 22, true), kMaroon);
  StaticText2 = addCaption(this, "StaticText2", "Merenka w gazach", QPoint(79, 56),
                           pixelFont("Verdana", 12, true), Qt::blue);
}
