// A value a user gave, as a message quotes it back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

/// The characters of a value a message quotes at most: a longer one is cut there, with "…".
inline constexpr std::size_t kQuotedLength = 40;

/// `value` (UTF-8) as a message quotes it: at most kQuotedLength characters, then "…"; every
/// control character, which a terminal would obey, and every byte that is not UTF-8 shown as
/// "�".
std::string quoted_value(std::string_view value);

}  // namespace text
