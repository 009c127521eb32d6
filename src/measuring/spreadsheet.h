// The recorded runs as a file a spreadsheet opens as columns with a double click: CSV in the
// conventions of the user's language, UTF-8 with a byte-order mark.
#pragma once

#include <string>

#include "measuring/recording.h"
#include "text/translatable.h"

namespace measuring {

/// The file's beginning: the byte-order mark and a heading row naming each column with its unit.
/// Where the language's decimal separator is a comma (Polish), fields are parted by semicolons;
/// otherwise (English) by commas, with a decimal point. Rows end with CR LF.
std::string spreadsheet_header(const text::Catalog& catalog);

/// One row per recorded tick of `run`: its number, temperature, particles and seed, then the
/// tick, its time in seconds, both gauges and the four counts.
std::string spreadsheet_rows(const RunRecord& run, const text::Catalog& catalog);

}  // namespace measuring
