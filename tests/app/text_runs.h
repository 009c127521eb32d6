#pragma once

// The Description's coloured and underlined runs, as the reader sees them.
#include <QColor>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <vector>

/// A stretch of text that stands out from the plain black around it.
struct MarkedSpan {
  int paragraph;  // 1-based
  QString text;
  QColor colour;
  bool underline;
};

/// The runs of `document` that are coloured or underlined, neighbours of
/// equal formatting joined; plain black text and text in the box's default
/// colour are left out.
inline std::vector<MarkedSpan> markedSpans(const QTextDocument& document) {
  std::vector<MarkedSpan> spans;
  int paragraph = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    ++paragraph;
    bool joinable = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      const QColor colour = format.foreground().color();
      const bool marked = format.hasProperty(QTextFormat::ForegroundBrush) &&
                          (colour != Qt::black || format.fontUnderline());
      if (!marked) {
        joinable = false;
        continue;
      }
      if (joinable && spans.back().colour == colour &&
          spans.back().underline == format.fontUnderline()) {
        spans.back().text += it.fragment().text();
      } else {
        spans.push_back({paragraph, it.fragment().text(), colour, format.fontUnderline()});
      }
      joinable = true;
    }
  }
  return spans;
}
