// Texts written once, in Polish, the language of the sources, and shown in the user's language
// by whichever front end shows them: the desktop through Qt's translations, the page through the
// same translations carried inside it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace text {

/// A text in the source language, with the context its translations are filed under (the
/// context groups a window's texts for the translator).
struct Translatable {
  std::string_view context;
  std::string_view source;  ///< UTF-8
};

/// The translations of one language.
class Catalog {
 public:
  virtual ~Catalog() = default;
  /// `text` in the catalogue's language, UTF-8; its source where the language has none.
  virtual std::string translate(const Translatable& text) const = 0;
};

/// `pattern` with each %1, %2, ... %9 replaced by the value of that number; a number beyond the
/// values given stays as it is.
std::string arg(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace text

/// Marks a text for translation where it is written. Qt Linguist's lupdate collects it as it
/// does QT_TRANSLATE_NOOP (it is told so with -tr-function-alias).
#define TRANSLATABLE(context, source) (::text::Translatable{context, source})
