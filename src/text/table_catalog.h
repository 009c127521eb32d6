// Translations held in a table, for a front end without Qt's: the page fills one from the
// translations it carries inside it.
#pragma once

#include <map>
#include <string>

#include "text/translatable.h"

namespace text {

/// The translations of one language, added one by one.
class TableCatalog final : public Catalog {
 public:
  /// Files `translation` (UTF-8) as the one of `source` in `context`, replacing an earlier one.
  void Add(std::string_view context, std::string_view source, std::string translation);

  std::string translate(const Translatable& text) const override;

 private:
  std::map<std::pair<std::string, std::string>, std::string, std::less<>> translations_;
};

}  // namespace text
