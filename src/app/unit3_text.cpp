// The description's wording and formatting, apart from the window's layout.
#include <QTextEdit>

#include "app/qt_catalog.h"
#include "app/unit3.h"
#include "text/description_text.h"

void Tform3::FormCreate() {
  SetTextFont("Times New Roman", 10);
  bool first = true;
  for (const std::vector<text::MarkedRun>& paragraph : text::description_paragraphs(QtCatalog())) {
    if (!first) LinesAdd(QString());
    first = false;
    for (const text::MarkedRun& run : paragraph) {
      const QString words = QString::fromStdString(run.text);
      switch (run.mark) {
        case text::Mark::None:
          AddText(words);
          break;
        case text::Mark::Blue:
          AddColouredText(Qt::blue, FontStyles(), words);
          break;
        case text::Mark::Yellow:
          AddColouredText(Qt::yellow, FontStyles(), words);
          break;
        case text::Mark::Red:
          AddColouredText(Qt::red, FontStyles(), words);
          break;
        case text::Mark::Link:
          AddColouredText(Qt::blue, FontStyle::Underline, words);
          break;
      }
    }
  }

  // the reader starts at the top, not where the text was built
  RichEdit1->moveCursor(QTextCursor::Start);
}

void Tform3::AddColouredText(const QColor& colour, FontStyles style, const QString& text) {
  SetTextAttr(colour, style);
  AddText(text);
  // every coloured run hands back to plain black for the text after it
  SetTextAttr(Qt::black, FontStyles());
}
