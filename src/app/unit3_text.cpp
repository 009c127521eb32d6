// The description's wording and formatting, apart from the window's layout.
#include <QTextEdit>
#include <cmath>

#include "app/info_window.h"
#include "app/qt_catalog.h"
#include "app/unit3.h"
#include "text/description_text.h"

void Tform3::FormCreate() {
  // the story's font in points, as the window has always set it: 10 for its 13 pixels
  const layout::Font& story = layout::description::kStoryFont;
  SetTextFont(QString::fromUtf8(story.face.data(), static_cast<qsizetype>(story.face.size())),
              static_cast<int>(std::nearbyint(story.pixels * 72 / 96.0)));
  bool first = true;
  for (const std::vector<text::MarkedRun>& paragraph : text::description_paragraphs(QtCatalog())) {
    if (!first) LinesAdd(QString());
    first = false;
    for (const text::MarkedRun& run : paragraph) {
      const QString words = QString::fromStdString(run.text);
      if (run.mark == text::Mark::None) {
        AddText(words);
        continue;
      }
      AddColouredText(
          qColour(layout::info_window::mark_colour(run.mark)),
          run.mark == text::Mark::Link ? FontStyles(FontStyle::Underline) : FontStyles(), words);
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
