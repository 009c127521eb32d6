/*
 * Keeps translations in a map keyed by context and source together, so one source can read
 * differently in two contexts; a miss returns the source.
 */
#include "text/table_catalog.h"

namespace text {

void TableCatalog::Add(std::string_view context, std::string_view source, std::string translation) {
  translations_[{std::string(context), std::string(source)}] = std::move(translation);
}

std::string TableCatalog::translate(const Translatable& text) const {
  const auto found =
      translations_.find(std::pair{std::string(text.context), std::string(text.source)});
  return found == translations_.end() ? std::string(text.source) : found->second;
}

}  // namespace text
