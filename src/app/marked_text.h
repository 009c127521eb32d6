// Sentences with marked runs: a translator sees a whole paragraph, and the
// colours land on the same words in every language.
#pragma once

#include <QString>
#include <vector>

/// How a run of text stands out from the plain text around it.
enum class Mark { None, Blue, Yellow, Red, Link };

/// A stretch of a paragraph with one mark.
struct MarkedRun {
  QString text;
  Mark mark;
  bool operator==(const MarkedRun&) const = default;
};

/// Splits `paragraph` into its runs, in order: "<blue>…</blue>", "<yellow>…</yellow>"
/// and "<red>…</red>" mark the words they enclose, "<link/>" stands for `address`.
/// Anything else, an unclosed mark too, stays plain text; empty runs are left out.
std::vector<MarkedRun> splitMarkedText(const QString& paragraph, const QString& address);
