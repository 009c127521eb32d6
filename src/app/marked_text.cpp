/*
 * Cuts a paragraph into runs by walking the pattern's matches from left to right, adding the plain
 * text before each match and then the marked text or the address.
 */
#include "app/marked_text.h"

#include <QRegularExpression>

namespace {

Mark markNamed(QStringView name) {
  if (name == u"blue") return Mark::Blue;
  if (name == u"yellow") return Mark::Yellow;
  return Mark::Red;
}

// neighbours with the same mark make one run
void append(std::vector<MarkedRun>& runs, const QString& text, Mark mark) {
  if (text.isEmpty()) return;
  if (!runs.empty() && runs.back().mark == mark)
    runs.back().text += text;
  else
    runs.push_back({text, mark});
}

}  // namespace

std::vector<MarkedRun> splitMarkedText(const QString& paragraph, const QString& address) {
  // The \1 makes the closing tag match the opening one, and the lazy .*? ends at the first such
  // tag.
  static const QRegularExpression marked(QStringLiteral("<(blue|yellow|red)>(.*?)</\\1>|<link/>"),
                                         QRegularExpression::DotMatchesEverythingOption);
  std::vector<MarkedRun> runs;
  qsizetype plainFrom = 0;
  for (const QRegularExpressionMatch& match : marked.globalMatch(paragraph)) {
    append(runs, paragraph.mid(plainFrom, match.capturedStart() - plainFrom), Mark::None);
    // Group 1 takes part only in a colour match: "a <red>b</red>" gives "a " plain, then "b" red.
    if (match.hasCaptured(1))
      append(runs, match.captured(2), markNamed(match.capturedView(1)));
    else
      append(runs, address, Mark::Link);
    plainFrom = match.capturedEnd();
  }
  append(runs, paragraph.mid(plainFrom), Mark::None);
  return runs;
}
