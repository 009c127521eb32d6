/*
 * Translates the paragraphs and the web address with one catalogue, then splits each paragraph
 * into marked runs.
 */
#include "text/description_text.h"

#include "text/program_texts.h"

namespace text {

std::vector<std::vector<MarkedRun>> description_paragraphs(const Catalog& catalog) {
  constexpr std::size_t kPhenomenonParagraphs = 3;
  const std::string address = catalog.translate(description::kWebAddress);
  std::vector<std::vector<MarkedRun>> paragraphs;
  for (const Translatable& paragraph : description::kParagraphs) {
    // Tested before each paragraph is added, so the spacer goes in once, ahead of the fourth.
    if (paragraphs.size() == kPhenomenonParagraphs) paragraphs.push_back({{" ", Mark::None}});
    paragraphs.push_back(split_marked_text(catalog.translate(paragraph), address));
  }
  return paragraphs;
}

}  // namespace text
