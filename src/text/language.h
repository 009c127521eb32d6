// The language a user meets the program in.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace text {

/// The language the program's texts are written in.
inline constexpr std::string_view kSourceLanguage = "pl";

/// The language to show a user who prefers `preferred` (most wanted first, as BCP 47 tags such
/// as "en-GB" or locale names such as "en_GB"): the first whose language code is Polish or one of
/// `translated` (codes such as "en"); Polish when none is, as for the C locale.
std::string choose_language(std::span<const std::string> preferred,
                            std::span<const std::string> translated);

/// `code` (such as "uk" or "UK") when the program speaks that language, Polish or one of
/// `translated`, in lower case; empty otherwise.
std::optional<std::string> offered_language(std::string_view code,
                                            std::span<const std::string> translated);

/// The codes of the languages the program speaks, Polish first: "pl, en, uk".
std::string language_codes(std::span<const std::string> translated);

}  // namespace text
