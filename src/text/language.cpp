/*
 * Reduces language tags to lower-case codes and looks them up among the source language and the
 * translated ones, whose codes must therefore be lower case too.
 */
#include "text/language.h"

#include <algorithm>

namespace text {

namespace {

// "en" of "en-GB", "en_GB.UTF-8" or "EN", in lower case
std::string language_code(std::string_view tag) {
  std::string code(tag.substr(0, tag.find_first_of("-_.@")));
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) {
    // Only ASCII letters change, whatever the C locale in force.
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return code;
}

}  // namespace

std::optional<std::string> offered_language(std::string_view code,
                                            std::span<const std::string> translated) {
  const std::string lower = language_code(code);
  // A shorter result means something was cut off, so "en-GB" is refused here, though
  // choose_language takes it as "en".
  if (lower.size() != code.size()) return std::nullopt;
  if (lower == kSourceLanguage ||
      std::find(translated.begin(), translated.end(), lower) != translated.end()) {
    return lower;
  }
  return std::nullopt;
}

std::string language_codes(std::span<const std::string> translated) {
  std::string codes(kSourceLanguage);
  for (const std::string& code : translated) codes += ", " + code;
  return codes;
}

std::string choose_language(std::span<const std::string> preferred,
                            std::span<const std::string> translated) {
  for (const std::string& tag : preferred) {
    const std::string code = language_code(tag);
    // The source language counts as a match, so "pl" ahead of "en" wins.
    if (code == kSourceLanguage ||
        std::find(translated.begin(), translated.end(), code) != translated.end()) {
      return code;
    }
  }
  return std::string(kSourceLanguage);
}

}  // namespace text
