// The recorded runs as a file a spreadsheet opens as columns with a double click: CSV in the
// conventions of the user's language, UTF-8 with a byte-order mark.
#pragma once

#include <string>

#include "measuring/recording.h"
#include "text/translatable.h"

namespace measuring {

/// Whether a file of `recording` names each run's gases: where a run kept holds a gas other than
/// helium, the model's own, so that a file of runs of it alone is as it always was.
bool names_gases(const Recording& recording);

/// The file's beginning: the byte-order mark and a heading row naming each column with its unit.
/// Where the language's decimal separator is a comma (Polish), fields are parted by semicolons;
/// otherwise (English) by commas, with a decimal point. Rows end with CR LF. With `gases`, two
/// columns more after the seed: the red gas and the yellow gas.
std::string spreadsheet_header(const text::Catalog& catalog, bool gases = false);

/// One row per recorded tick of `run`: its number, temperature, particles and seed, with
/// `gases` its red and yellow gas as the command line writes them ("NH3"), then the tick, its
/// time in seconds, both gauges and the four counts.
std::string spreadsheet_rows(const RunRecord& run, const text::Catalog& catalog,
                             bool gases = false);

}  // namespace measuring
