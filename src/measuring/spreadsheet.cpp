/*
 * Builds the CSV text of recorded runs in two parts, a heading row and then one row per tick of a
 * run. Both parts take the field separator and the decimal sign from the catalogue, so they need
 * the same catalogue and the same `gases` value, or the columns no longer line up. names_gases
 * gives that value for a whole recording. Nothing is kept between calls.
 */
#include "measuring/spreadsheet.h"

#include <algorithm>
#include <initializer_list>

#include "gas/gases.h"
#include "measuring/format.h"
#include "text/program_texts.h"

namespace measuring {

namespace {

// the separator between fields that goes with the language's decimal separator
char field_separator(const text::Catalog& catalog) {
  // A decimal comma rules out the comma as separator: 0,5 would split into two fields.
  return decimal_separator(catalog) == "," ? ';' : ',';
}

// one field, in quotes where it holds a separator, a quote or a line break
void append_field(std::string& row, std::string_view field, char separator) {
  // The row itself shows whether a separator is due: none at its start or just after a line break.
  if (!row.empty() && row.back() != '\n') row += separator;
  if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos) {
    row += field;
    return;
  }
  row += '"';
  for (const char c : field) {
    // A quote inside a quoted field is doubled, so a"b is written as "a""b".
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

}  // namespace

// Place 0 is helium, so one run with another gas in either half is enough; with no runs the answer
// is false.
bool names_gases(const Recording& recording) {
  const std::vector<const RunRecord*> runs = recording.all_runs();
  return std::any_of(runs.begin(), runs.end(), [](const RunRecord* run) {
    return run->settings.red != 0 || run->settings.yellow != 0;
  });
}

std::string spreadsheet_header(const text::Catalog& catalog, bool gases) {
  using namespace text::measurements;
  const char separator = field_separator(catalog);
  // Kept apart from `row`, because append_field would take the mark for a first field and put a
  // separator before the first heading.
  std::string header = "\xEF\xBB\xBF";
  std::string row;
  for (const text::Translatable& column : {kCsvRun, kCsvTemperature, kCsvParticles, kCsvSeed}) {
    append_field(row, catalog.translate(column), separator);
  }
  if (gases) {
    append_field(row, catalog.translate(kCsvRedGas), separator);
    append_field(row, catalog.translate(kCsvYellowGas), separator);
  }
  // These headings must keep the order in which spreadsheet_rows writes its values: eight for the
  // tick, then five for the traced molecule.
  for (const text::Translatable& column :
       {kCsvTick, kCsvTime, kCsvRedShare, kCsvYellowShare, kCsvRedLeft, kCsvYellowLeft,
        kCsvRedRight, kCsvYellowRight, kCsvTraced, kCsvTracedX, kCsvTracedY, kCsvTracedMolecules,
        kCsvTracedWalls}) {
    append_field(row, catalog.translate(column), separator);
  }
  return header + row + "\r\n";
}

std::string spreadsheet_rows(const RunRecord& run, const text::Catalog& catalog, bool gases) {
  const char separator = field_separator(catalog);
  const std::string point = decimal_separator(catalog);
  // what every row of the run begins with
  std::string settings;
  for (const std::string& field :
       {std::to_string(run.number), std::to_string(run.settings.temperature),
        std::to_string(run.settings.particles), std::to_string(run.settings.seed)}) {
    append_field(settings, field, separator);
  }
  if (gases) {
    for (const int place : {run.settings.red, run.settings.yellow}) {
      append_field(settings, gas::kSpecies[static_cast<std::size_t>(place)].formula, separator);
    }
  }
  std::string rows;
  rows.reserve(run.ticks.size() * (settings.size() + 40));
  // Only the left half's counts are recorded; the right half's are the remainder, so 76 molecules
  // with 50 on the left give 26.
  const int per_gas = run.per_gas();
  for (std::size_t tick = 0; tick < run.ticks.size(); ++tick) {
    const TickRecord& record = run.ticks[tick];
    std::string row = settings;
    // Numbers are appended without quoting, since the separator differs from the decimal sign.
    for (const std::string& field :
         {std::to_string(tick), seconds_exact(tick_milliseconds(static_cast<int>(tick)), point),
          std::to_string(record.gauge1), std::to_string(record.gauge2),
          std::to_string(record.red_left), std::to_string(record.yellow_left),
          std::to_string(per_gas - record.red_left),
          std::to_string(per_gas - record.yellow_left)}) {
      row += separator;
      row += field;
    }
    // the traced molecule's fields, empty where none was traced
    const TracedTick traced = run.traced_at(static_cast<int>(tick));
    if (traced.molecule == 0) {
      // Five separators make five empty fields, which keeps the row as wide as the heading.
      row.append(5, separator);
    } else {
      for (const std::string& field :
           {std::to_string(traced.molecule), decimal(traced.x10 / 10.0, 1, point),
            decimal(traced.y10 / 10.0, 1, point), std::to_string(traced.molecule_collisions),
            std::to_string(traced.wall_collisions)}) {
        row += separator;
        row += field;
      }
    }
    rows += row;
    rows += "\r\n";
  }
  return rows;
}

}  // namespace measuring
