#include "text/language.h"

#include <algorithm>

namespace text {

namespace {

// "en" of "en-GB", "en_GB.UTF-8" or "EN", in lower case
std::string language_code(std::string_view tag) {
  std::string code(tag.substr(0, tag.find_first_of("-_.@")));
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return code;
}

}  // namespace

std::string choose_language(std::span<const std::string> preferred,
                            std::span<const std::string> translated) {
  for (const std::string& tag : preferred) {
    const std::string code = language_code(tag);
    if (code == kSourceLanguage ||
        std::find(translated.begin(), translated.end(), code) != translated.end()) {
      return code;
    }
  }
  return std::string(kSourceLanguage);
}

}  // namespace text
