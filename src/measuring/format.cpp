/*
 * Writes numbers as decimal text in integer arithmetic: a value is first rounded to a whole count
 * of its last decimal, then fixed splits that count into whole part and fraction. The separator is
 * either given by the caller or looked up in the catalogue.
 */
#include "measuring/format.h"

#include <cmath>
#include <optional>

#include "run_control/start_settings.h"
#include "text/program_texts.h"

namespace measuring {

namespace {

// `number` / `scale` with `digits` decimals, a positive number already rounded to them
std::string fixed(std::int64_t number, std::int64_t scale, int digits, const std::string& point) {
  // The sign is kept apart because the whole part alone can lose it: -5 tenths has whole part 0,
  // yet must read "-0,5".
  const bool negative = number < 0;
  const std::int64_t magnitude = negative ? -number : number;
  std::string fraction = std::to_string(magnitude % scale);
  // Restores the remainder's leading zeros: 16050 with scale 1000 leaves 50, padded to "050".
  // scale must be 10 to the power digits, or the unsigned count could wrap.
  fraction.insert(0, static_cast<std::size_t>(digits) - fraction.size(), '0');
  // appended piece by piece: GCC 12 at -O3 misreads "literal" + string as overlapping copies
  std::string written = negative ? "-" : "";
  written += std::to_string(magnitude / scale);
  written += point;
  written += fraction;
  return written;
}

}  // namespace

std::string decimal_separator(const text::Catalog& catalog) {
  return catalog.translate(text::measurements::kDecimalSeparator);
}

std::string seconds_to_tenth(std::int64_t milliseconds, const text::Catalog& catalog) {
  // tenths of a second, halves to even
  std::int64_t tenths = milliseconds / 100;
  const std::int64_t rest = milliseconds % 100;
  // A tie moves only an odd tenth: 16450 stays at 164, while 16550 goes from 165 to 166.
  if (rest > 50 || (rest == 50 && tenths % 2 == 1)) ++tenths;
  return fixed(tenths, 10, 1, decimal_separator(catalog));
}

std::string decimal(double value, int digits, const text::Catalog& catalog) {
  return decimal(value, digits, decimal_separator(catalog));
}

std::string decimal(double value, int digits, const std::string& point) {
  std::int64_t scale = 1;
  for (int digit = 0; digit < digits; ++digit) scale *= 10;
  const auto scaled = static_cast<std::int64_t>(std::nearbyint(value * static_cast<double>(scale)));
  // fixed cannot write zero decimals: its remainder "0" is already one character too long, so the
  // padding count would wrap.
  if (digits == 0) return std::to_string(scaled);
  return fixed(scaled, scale, digits, point);
}

std::string seconds_exact(std::int64_t milliseconds, const std::string& point) {
  return fixed(milliseconds, 1000, 3, point);
}

std::string svg_number(double value) {
  const auto hundredths = static_cast<std::int64_t>(std::nearbyint(value * 100));
  if (hundredths % 100 == 0) return std::to_string(hundredths / 100);
  std::string number = fixed(hundredths, 100, 2, ".");
  // One zero at most can go, as whole values have already returned: 12.5 becomes "12.50", then
  // "12.5".
  if (number.back() == '0') number.pop_back();
  return number;
}

std::string dated(std::string_view pattern, int year, int month, int day) {
  std::string date = std::to_string(year);
  for (const int part : {month, day}) {
    date += part < 10 ? "-0" : "-";
    date += std::to_string(part);
  }
  return text::arg(pattern, {date});
}

std::string particles_name(int particles, const text::Catalog& catalog) {
  const std::optional<int> choice = run::particle_choice_of(particles);
  if (!choice) return std::to_string(particles);
  return catalog.translate(run::kParticleChoices[static_cast<std::size_t>(*choice)].name);
}

}  // namespace measuring
