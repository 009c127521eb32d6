// Sentences with marked runs: a translator sees a whole paragraph, and the colours land on the
// same words in every language and in both programs. Text is UTF-8; the marks are ASCII.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {

/// How a run of text stands out from the plain text around it.
enum class Mark { None, Blue, Yellow, Red, Link };

/// A stretch of a paragraph with one mark.
struct MarkedRun {
  std::string text;
  Mark mark;
  bool operator==(const MarkedRun&) const = default;
};

/// Splits `paragraph` into its runs, in order: "<blue>…</blue>", "<yellow>…</yellow>"
/// and "<red>…</red>" mark the words they enclose (up to the first closing mark of the same
/// name), "<link/>" stands for `address`. Anything else, an unclosed mark too, stays plain
/// text; neighbours with the same mark make one run and empty runs are left out.
std::vector<MarkedRun> split_marked_text(std::string_view paragraph, std::string_view address);

}  // namespace text
