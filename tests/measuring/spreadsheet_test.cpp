/*
 * Builds short recordings, writes their header and rows as separated text, and checks that text in
 * two ways. The parameterized test parses it back through lines_of and split and compares the
 * fields with the records, once per language; the other tests compare whole rows, or the start of
 * the header, with literals. The header opens with a byte order mark and the rows carry none, so a
 * file is one header followed by the rows of each run.
 */
#include "measuring/spreadsheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "runs.h"

namespace {

using measuring_test::record;

std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, separator)) fields.push_back(field);
  // std::getline gives no empty field after a final separator, so it is added here; a row ending
  // in five separators would otherwise count 16 fields instead of 17.
  if (!line.empty() && line.back() == separator) fields.emplace_back();
  return fields;
}

// the file's lines, without their CR LF; fails on a line that does not end so
std::vector<std::string> lines_of(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < file.size()) {
    const std::size_t end = file.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    // Going on would wrap end + 2 round to 1, and the loop would read the file again without end.
    if (end == std::string::npos) break;
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The separator and decimal must be the ones the catalogue leads to, since they parse what it
// wrote: a decimal comma goes with semicolons, a decimal point with commas.
struct Convention {
  const char* name;
  text::TableCatalog catalog;
  char separator;
  char decimal;
};

class Spreadsheet : public testing::TestWithParam<Convention> {};

TEST_P(Spreadsheet, ReadBackGivesTheRecordsExactly) {
  const Convention& convention = GetParam();
  measuring::Recording recording;
  record(recording, {4, 76, 2024}, {100, 97, 95, 95, 90});
  record(recording, {7, 152, 4294967295u}, {100, 99});
  std::string file = measuring::spreadsheet_header(convention.catalog);
  for (const measuring::RunRecord& run : recording.runs()) {
    file += measuring::spreadsheet_rows(run, convention.catalog);
  }
  ASSERT_EQ(file.substr(0, 3), "\xEF\xBB\xBF");
  const std::vector<std::string> lines = lines_of(file.substr(3));
  ASSERT_EQ(lines.size(), 1u + 5 + 2);
  EXPECT_EQ(split(lines[0], convention.separator).size(), 17u) << lines[0];

  // Counts on through both runs from just past the header, so rows must come in the order of runs
  // and ticks.
  std::size_t line = 1;
  for (const measuring::RunRecord& run : recording.runs()) {
    for (std::size_t tick = 0; tick < run.ticks.size(); ++tick, ++line) {
      std::vector<std::string> fields = split(lines[line], convention.separator);
      ASSERT_EQ(fields.size(), 17u) << lines[line];
      EXPECT_EQ(std::stoi(fields[0]), run.number);
      EXPECT_EQ(std::stoi(fields[1]), run.settings.temperature);
      EXPECT_EQ(std::stoi(fields[2]), run.settings.particles);
      // Compared as text because 4294967295 does not fit an int, and std::stoi would throw.
      EXPECT_EQ(fields[3], std::to_string(run.settings.seed));
      EXPECT_EQ(std::stoul(fields[4]), tick);
      // the time with the language's decimal separator, to the millisecond
      ASSERT_EQ(fields[5].find(convention.decimal), fields[5].size() - 4) << fields[5];
      // Three decimals put the separator fourth from the end; "0,033" becomes "0.033" for
      // std::stod, and times 1000, rounded, that is 33.
      fields[5][fields[5].size() - 4] = '.';
      EXPECT_EQ(std::llround(std::stod(fields[5]) * 1000), static_cast<long long>(tick) * 33);
      const measuring::TickRecord& record = run.ticks[tick];
      EXPECT_EQ(std::stoi(fields[6]), record.gauge1);
      EXPECT_EQ(std::stoi(fields[7]), record.gauge2);
      EXPECT_EQ(std::stoi(fields[8]), record.red_left);
      EXPECT_EQ(std::stoi(fields[9]), record.yellow_left);
      // A tick stores the left half's counts alone; the right half's are the rest of each gas.
      EXPECT_EQ(std::stoi(fields[10]), run.per_gas() - record.red_left);
      EXPECT_EQ(std::stoi(fields[11]), run.per_gas() - record.yellow_left);
      // no molecule traced: its five fields empty
      EXPECT_EQ(lines[line].substr(lines[line].size() - 5), std::string(5, convention.separator));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Spreadsheet,
                         testing::Values(Convention{"Polish", text::TableCatalog(), ';', ','},
                                         Convention{"English", measuring_test::english(), ',',
                                                    '.'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Spreadsheet, AHeadingWithTheSeparatorInItIsQuoted) {
  text::TableCatalog catalog = measuring_test::english();
  catalog.Add("Measurements", "przebieg", "run, \"number\"");
  const std::string header = measuring::spreadsheet_header(catalog);
  // A search with rfind from position 0 can match only at the start, so this tests a prefix. The
  // quotes inside the heading are doubled.
  EXPECT_EQ(header.rfind("\xEF\xBB\xBF\"run, \"\"number\"\"\",temperatura,", 0), 0u) << header;
}

TEST(Spreadsheet, PolishRowsAsASpreadsheetReadsThem) {
  measuring::Recording recording;
  // At 97 % the helper gives 38 * 97 / 100 = 36 in whole numbers: 36 red and 2 yellow on the left,
  // the reverse on the right.
  record(recording, {4, 76, 2024}, {100, 97});
  EXPECT_EQ(measuring::spreadsheet_rows(recording.runs().back(), text::TableCatalog()),
            "1;4;76;2024;0;0,000;100;0;38;0;0;38;;;;;\r\n"
            "1;4;76;2024;1;0,033;97;3;36;2;2;36;;;;;\r\n");
}

// a molecule traced from the second tick on, then none: its number, centre to a tenth of a
// pixel and collisions where it was, nothing where it was not
TEST(Spreadsheet, TheTracedMoleculeInTheRowsOfItsTicks) {
  measuring::Recording recording;
  recording.Begin({4, 76, 5}, measuring_test::tick(100));
  recording.Record(
      measuring_test::tick(97),
      {.molecule = 12, .x10 = 1234, .y10 = 5, .molecule_collisions = 3, .wall_collisions = 1});
  recording.Record(measuring_test::tick(95));
  recording.End();
  const measuring::RunRecord& run = recording.runs().back();
  // Begin's tick is 0 and has no trace, so the first traced tick is 1.
  EXPECT_EQ(run.traced_from, 1);
  EXPECT_EQ(measuring::spreadsheet_rows(run, text::TableCatalog()),
            "1;4;76;5;0;0,000;100;0;38;0;0;38;;;;;\r\n"
            "1;4;76;5;1;0,033;97;3;36;2;2;36;12;123,4;0,5;3;1\r\n"
            "1;4;76;5;2;0,066;95;5;36;2;2;36;;;;;\r\n");
}

}  // namespace

// Once a run kept holds another gas than helium, every run's rows name both its gases, as the
// command line writes them, so that each run can be repeated; helium's runs alone keep the file
// as it was. A series' runs count as well.
TEST(Spreadsheet, RunsOfOtherGasesNameEachRunsGases) {
  measuring::Recording recording;
  record(recording, {4, 76, 2024}, {100});
  EXPECT_FALSE(measuring::names_gases(recording));
  std::vector<measuring::RunRecord> series(1);
  series[0].settings = {.temperature = 8, .particles = 76, .seed = 6, .red = 1, .yellow = 2};
  series[0].ticks = {measuring_test::tick(100)};
  recording.AddSeries(series, 1);
  ASSERT_TRUE(measuring::names_gases(recording));
  const text::TableCatalog polish;
  // The flag puts two gas columns after the seed; header and rows need the same flag, or the
  // columns no longer line up.
  EXPECT_EQ(measuring::spreadsheet_header(polish, true)
                .rfind("\xEF\xBB\xBFprzebieg;temperatura;cząstki;ziarno;gaz czerwony;gaz żółty;"
                       "takt;",
                       0),
            0u);
  const std::vector<const measuring::RunRecord*> runs = recording.all_runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(measuring::spreadsheet_rows(*runs[0], polish, true),
            "1;4;76;2024;He;He;0;0,000;100;0;38;0;0;38;;;;;\r\n");
  // The series' run comes after the recorded one and shares its numbering, hence 2.
  EXPECT_EQ(measuring::spreadsheet_rows(*runs[1], polish, true),
            "2;8;76;6;NH3;HCl;0;0,000;100;0;38;0;0;38;;;;;\r\n");
}
