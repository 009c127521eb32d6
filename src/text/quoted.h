// A value a user gave, as a message quotes it back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

/// The characters of a value a message quotes at most: a longer one is cut there, with "…".
inline constexpr std::size_t kQuotedLength = 40;

/// `value` (UTF-8) as a message quotes it: at most kQuotedLength characters, then "…"; every
/// control character, which a terminal would obey, every direction control, which would turn the
/// text around it, and every byte that is not UTF-8 shown as "�".
std::string quoted_value(std::string_view value);

/// `quoted` (see quoted_value) set apart for a display that orders text in both directions, as a
/// browser does: between a first strong isolate and its pop, so that a value in a right-to-left
/// script keeps its own order and leaves the sentence around it in the sentence's.
std::string isolated(std::string_view quoted);

}  // namespace text
