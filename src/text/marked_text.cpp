/*
 * Scans the paragraph once from left to right, turning whole colour marks and links into runs and
 * leaving everything else as plain text. The start of the plain text not yet emitted is kept apart
 * from the search position, so it is flushed only before a mark or at the end.
 */
#include "text/marked_text.h"

#include <array>

namespace text {

namespace {

// neighbours with the same mark make one run
void append(std::vector<MarkedRun>& runs, std::string_view text, Mark mark) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().mark == mark) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), mark});
  }
}

}  // namespace

std::vector<MarkedRun> split_marked_text(std::string_view paragraph, std::string_view address) {
  struct Colour {
    std::string_view opening, closing;
    Mark mark;
  };
  constexpr std::array kColours{Colour{"<blue>", "</blue>", Mark::Blue},
                                Colour{"<yellow>", "</yellow>", Mark::Yellow},
                                Colour{"<red>", "</red>", Mark::Red}};
  constexpr std::string_view kLink = "<link/>";
  std::vector<MarkedRun> runs;
  std::size_t plain_from = 0;
  // the leftmost mark that is whole, as a search for "<(blue|yellow|red)>(.*?)</\1>|<link/>"
  for (std::size_t at = paragraph.find('<'); at != std::string_view::npos;
       at = paragraph.find('<', at)) {
    const std::string_view rest = paragraph.substr(at);
    bool found = false;
    for (const auto& [opening, closing, mark] : kColours) {
      if (!rest.starts_with(opening)) continue;
      const std::size_t end = paragraph.find(closing, at + opening.size());
      // An opening without its closing is no mark and stays in the text as written.
      if (end == std::string_view::npos) break;
      append(runs, paragraph.substr(plain_from, at - plain_from), Mark::None);
      append(runs, paragraph.substr(at + opening.size(), end - at - opening.size()), mark);
      // In "a<blue>b</blue>c" the closing starts at 8 and the search resumes at 15. Marks inside a
      // coloured piece are skipped over and stay literal.
      at = plain_from = end + closing.size();
      found = true;
      break;
    }
    if (found) continue;
    if (rest.starts_with(kLink)) {
      append(runs, paragraph.substr(plain_from, at - plain_from), Mark::None);
      append(runs, address, Mark::Link);
      at = plain_from = at + kLink.size();
      continue;
    }
    // Passes only this "<"; the plain text still starts where it did and so includes it.
    ++at;
  }
  append(runs, paragraph.substr(plain_from), Mark::None);
  return runs;
}

}  // namespace text
