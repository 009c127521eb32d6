#include "measuring/mixing_table.h"

#include <gtest/gtest.h>

#include "measuring/format.h"
#include "runs.h"

namespace {

using measuring_test::record;

TEST(MixingTable, ARowPerRunWithItsTimesToMixingToATenthOfASecond) {
  measuring::Recording recording;
  // 500 ticks of 33 ms = 16.5 s; ticks 200 and 301 = 6.6 s and 9.933 s
  std::vector<int> falling(501, 80);
  falling[0] = 100;
  for (std::size_t i = 200; i < falling.size(); ++i) falling[i] = 55;
  for (std::size_t i = 301; i < falling.size(); ++i) falling[i] = 50;
  record(recording, {4, 76, 2024}, falling);
  // a run that never mixes, of a seed drawn from the clock
  record(recording, {8, 152, 4294967295u}, {100, 90, 80});
  const text::TableCatalog polish;
  const measuring::MixingTable table = measuring::mixing_table(recording, polish);
  EXPECT_EQ(table.headings,
            (std::vector<std::string>{"Przebieg", "Temperatura", "Cząstki", "Ziarno",
                                      "Czas trwania [s]", "Do 55 % [s]", "Do 50 % [s]"}));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0], (std::vector<std::string>{"1", "4", "N", "2024", "16,5", "6,6", "9,9"}));
  EXPECT_EQ(table.rows[1],
            (std::vector<std::string>{"2", "8", "2N", "4294967295", "0,1", "—", "—"}));
  EXPECT_EQ(measuring::mixing_table(recording, measuring_test::english()).rows[0][4], "16.5");
}

// Graham's law's columns, once a run of unequal masses is kept: the lighter gas's crossings over
// the heavier's in the first 5 s beside the root of their masses' ratio; "—" for a run of equal
// masses or one not yet 5 s long
TEST(MixingTable, GasesOfUnequalMassesGiveTheirCrossingRatioBesideGrahamsLaw) {
  measuring::Recording recording;
  record(recording, {4, 76, 1}, {100, 90});
  EXPECT_EQ(measuring::mixing_table(recording, text::TableCatalog()).headings.size(), 7u);
  // ammonia (red, lighter): 3 of 38 in the right half at every tick, hydrogen chloride 2 of 38
  // in the left, for 5 s and a tick more
  const measuring::TickRecord crossed{92, 8, 35, 2};
  recording.Begin({.temperature = 4, .particles = 76, .seed = 2, .red = 1, .yellow = 2},
                  measuring_test::tick(100));
  for (int tick = 1; tick <= 5 * 1000 / 33 + 1; ++tick) recording.Record(crossed);
  recording.End();
  recording.Begin({.temperature = 4, .particles = 76, .seed = 3, .red = 3, .yellow = 0},
                  measuring_test::tick(100));
  recording.Record(crossed);
  const measuring::MixingTable table = measuring::mixing_table(recording, text::TableCatalog());
  EXPECT_EQ(
      std::vector<std::string>(table.headings.begin() + 7, table.headings.end()),
      (std::vector<std::string>{"Gazy", "Przejścia lekki/ciężki do 5 s", "√(m ciężki/m lekki)"}));
  const auto graham = [&](std::size_t row) {
    return std::vector<std::string>(table.rows[row].begin() + 7, table.rows[row].end());
  };
  EXPECT_EQ(graham(0), (std::vector<std::string>{"He/He", "—", "—"}));
  EXPECT_EQ(graham(1), (std::vector<std::string>{"NH₃/HCl", "1,50", "1,47"}));
  // argon red, the heavier; too short for a ratio yet
  EXPECT_EQ(graham(2), (std::vector<std::string>{"Ar/He", "—", "3,16"}));
  const std::optional<measuring::CrossingRatio> ratio =
      measuring::crossing_ratio(recording.runs()[1]);
  ASSERT_TRUE(ratio);
  EXPECT_DOUBLE_EQ(ratio->measured, 1.5);
}

struct Rounding {
  std::int64_t milliseconds;
  const char* tenth;
};

TEST(SecondsToTenth, RoundsToTheNearestWithHalvesToEven) {
  const text::TableCatalog polish;
  for (const Rounding& c :
       {Rounding{0, "0,0"}, Rounding{33, "0,0"}, Rounding{50, "0,0"}, Rounding{150, "0,2"},
        Rounding{250, "0,2"}, Rounding{251, "0,3"}, Rounding{16449, "16,4"},
        Rounding{16450, "16,4"}, Rounding{16550, "16,6"}, Rounding{1'799'985, "1800,0"}}) {
    EXPECT_EQ(measuring::seconds_to_tenth(c.milliseconds, polish), c.tenth) << c.milliseconds;
  }
}

TEST(SvgNumber, HundredthsWithAPointAndNoTrailingZeros) {
  EXPECT_EQ(measuring::svg_number(3), "3");
  EXPECT_EQ(measuring::svg_number(0.125), "0.12");  // 12.5 hundredths, to even
  EXPECT_EQ(measuring::svg_number(0.375), "0.38");
  EXPECT_EQ(measuring::svg_number(12.5), "12.5");
  EXPECT_EQ(measuring::svg_number(0.05), "0.05");
  EXPECT_EQ(measuring::svg_number(-2.25), "-2.25");
}

}  // namespace
