#include "text/quoted.h"

namespace text {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";            // U+FFFD
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";               // U+2026
constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8";     // U+2068
constexpr std::string_view kPopDirectionalIsolate = "\xE2\x81\xA9";  // U+2069

// whether the UTF-8 character `character` orders the text around it: the marks and the
// embeddings, overrides and isolates of the bidirectional algorithm (Unicode's Bidi_Control)
bool direction_control(std::string_view character) {
  if (character == "\xD8\x9C") return true;  // U+061C
  if (character.size() != 3 || character[0] != '\xE2') return false;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
  return (byte(1) == 0x80 && (byte(2) == 0x8E || byte(2) == 0x8F ||      // U+200E, U+200F
                              (byte(2) >= 0xAA && byte(2) <= 0xAE))) ||  // U+202A..U+202E
         (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9);        // U+2066..U+2069
}

// the length of the UTF-8 character starting `text`, or 0 when it does not start one
std::size_t character_length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0 || length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string isolated(std::string_view quoted) {
  std::string apart(kFirstStrongIsolate);
  apart += quoted;
  apart += kPopDirectionalIsolate;
  return apart;
}

std::string quoted_value(std::string_view value) {
  std::string quoted;
  std::size_t characters = 0;
  while (!value.empty()) {
    if (characters == kQuotedLength) {
      quoted += kEllipsis;
      break;
    }
    const std::size_t length = character_length(value);
    const unsigned char lead = static_cast<unsigned char>(value[0]);
    // C0, DEL and the C1 controls (U+0080..U+009F, C2 80..C2 9F)
    const bool control =
        lead < 0x20 || lead == 0x7F ||
        (length == 2 && lead == 0xC2 && static_cast<unsigned char>(value[1]) < 0xA0);
    if (length == 0 || control || direction_control(value.substr(0, length))) {
      quoted += kReplacement;
    } else {
      quoted += value.substr(0, length);
    }
    value.remove_prefix(length == 0 ? 1 : length);
    ++characters;
  }
  return quoted;
}

}  // namespace text
