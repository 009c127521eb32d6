// Numbers as a class reads them, in the user's language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/translatable.h"

namespace measuring {

/// The decimal separator of the catalogue's language: "," in Polish, "." in English.
std::string decimal_separator(const text::Catalog& catalog);

/// `milliseconds` as seconds to a tenth, rounded to the nearest with halves to even, with the
/// language's decimal separator: 16450 gives "16,4" in Polish.
std::string seconds_to_tenth(std::int64_t milliseconds, const text::Catalog& catalog);

/// `value` with `digits` decimals (0 to 6), rounded to the nearest with halves to even, with the
/// language's decimal separator: 67.04 with 1 gives "67,0" in Polish.
std::string decimal(double value, int digits, const text::Catalog& catalog);
/// Likewise with `point` as the decimal separator.
std::string decimal(double value, int digits, const std::string& point);

/// `milliseconds` as seconds to the millisecond, with `point` as the decimal separator: 16500
/// gives "16,500" with a comma.
std::string seconds_exact(std::int64_t milliseconds, const std::string& point);

/// `value` to the hundredth, rounded to the nearest with halves to even, with a point, as SVG
/// writes coordinates: 12.345 gives "12.34", 3 gives "3".
std::string svg_number(double value);

/// `pattern` (a file name with %1) with the date as year-month-day: 2026-12-16.
std::string dated(std::string_view pattern, int year, int month, int day);

/// The name of the choice of `particles` particles, "N" for 76, in the catalogue's language; the
/// number itself where no choice has it.
std::string particles_name(int particles, const text::Catalog& catalog);

}  // namespace measuring
