#include "measuring/series.h"

#include <gtest/gtest.h>

#include "measuring/mixing_table.h"
#include "runs.h"

namespace {

constexpr int kCrossingTicks = measuring::kCrossingSeconds * 1000 / run::kTickInterval;

// a series worked out to its end, in slices of `slice` time steps
std::vector<measuring::RunRecord> series_runs(const run::StartSettings& settings, int runs,
                                              int slice) {
  measuring::Series series(settings, runs);
  while (!series.Advance(slice)) {
  }
  return series.TakeRuns();
}

// Each run goes from its own seed, the next after the one before, until the first tick at which
// it has reached 50 % and been 5 s long; how the work is sliced changes nothing
TEST(Series, RunsOfConsecutiveSeedsEachToFiftyPercentAndTheCrossingsWindow) {
  const run::StartSettings settings{.seed = 4294967294u, .temperature = 8, .red = 1, .yellow = 2};
  const std::vector<measuring::RunRecord> runs = series_runs(settings, 3, 1);
  ASSERT_EQ(runs.size(), 3u);
  const std::uint32_t seeds[] = {4294967294u, 4294967295u, 0};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const measuring::RunRecord& one = runs[i];
    EXPECT_EQ(one.settings,
              (measuring::RunSettings{
                  .temperature = 8, .particles = 76, .seed = seeds[i], .red = 1, .yellow = 2}));
    EXPECT_EQ(one.ticks.front().gauge1, 100);
    const int fifty = one.first_tick_at_or_below(50).value();
    EXPECT_EQ(one.last_tick(), std::max(fifty, kCrossingTicks)) << "seed " << seeds[i];
  }
  EXPECT_EQ(series_runs(settings, 3, measuring::kSeriesSlice), runs);
  EXPECT_EQ(series_runs(settings, 3, 100000), runs);
}

TEST(Series, AskedForTooFewOrTooManyRunsItMakesOneOrTheMost) {
  EXPECT_EQ(measuring::Series({.seed = 1}, 0).size(), 1);
  EXPECT_EQ(measuring::Series({.seed = 1}, -5).size(), 1);
  EXPECT_EQ(measuring::Series({.seed = 1}, 1000).size(), measuring::kMaxSeriesRuns);
}

TEST(Recording, KeepsASeriesRunsNumberedAfterTheRunsBeforeThem) {
  measuring::Recording recording;
  measuring_test::record(recording, {4, 76, 9}, {100, 90});
  const std::uint64_t before = recording.revision();
  recording.AddSeries({}, 10);
  EXPECT_TRUE(recording.series().empty()) << "a series stopped before its first run";
  std::vector<measuring::RunRecord> runs(2);
  runs[0].settings.seed = 5;
  runs[1].settings.seed = 6;
  recording.AddSeries(runs, 10);
  EXPECT_GT(recording.revision(), before);
  measuring_test::record(recording, {4, 76, 9}, {100, 90});
  ASSERT_EQ(recording.series().size(), 1u);
  EXPECT_EQ(recording.series()[0].number, 1);
  EXPECT_EQ(recording.series()[0].asked, 10);
  std::vector<std::pair<int, std::uint32_t>> all;
  for (const measuring::RunRecord* run : recording.all_runs()) {
    all.emplace_back(run->number, run->settings.seed);
  }
  EXPECT_EQ(all, (std::vector<std::pair<int, std::uint32_t>>{{1, 9}, {4, 9}, {2, 5}, {3, 6}}));
  for (std::size_t i = 0; i < measuring::Recording::kMaxSeries; ++i) recording.AddSeries(runs, 2);
  EXPECT_EQ(recording.series().size(), measuring::Recording::kMaxSeries);
  EXPECT_EQ(recording.series().front().number, 2);
}

// a run of `per_gas` molecules a gas whose gauge stands at 80 % until `at55`, at 55 % until
// `at50` and at 50 % from then on, 5 s and a tick long, with `light` and `heavy` molecules of
// the lighter (red) and heavier gas in the other half at every tick after Start
measuring::RunRecord made_run(int at55, int at50, int light, int heavy, int red, int yellow) {
  measuring::RunRecord run;
  run.settings = {.temperature = 4, .particles = 76, .seed = 7, .red = red, .yellow = yellow};
  run.ticks.push_back(measuring_test::tick(100));
  for (int tick = 1; tick <= kCrossingTicks + 1; ++tick) {
    const int gauge = tick < at55 ? 80 : tick < at50 ? 55 : 50;
    run.ticks.push_back({static_cast<std::uint8_t>(gauge), static_cast<std::uint8_t>(100 - gauge),
                         static_cast<std::uint8_t>(38 - light), static_cast<std::uint8_t>(heavy)});
  }
  return run;
}

// The medians and quartiles of the times, and Graham's ratio pooled over the runs (the sums, not
// the mean of the runs' ratios) beside the quartiles of the runs' own
TEST(SeriesTable, ARowPerSeriesWithMediansQuartilesAndThePooledCrossingRatio) {
  measuring::Recording recording;
  // ammonia red, hydrogen chloride yellow
  std::vector<measuring::RunRecord> runs;
  const int light[] = {4, 2, 3, 6, 1}, heavy[] = {2, 2, 1, 1, 4};
  for (int i = 0; i < 5; ++i) {
    runs.push_back(made_run(20 * i + 21, 20 * i + 61, light[i], heavy[i], 1, 2));
  }
  recording.AddSeries(runs, 5);
  EXPECT_TRUE(measuring::series_table(measuring::Recording(), text::TableCatalog()).rows.empty());
  const measuring::MixingTable table = measuring::series_table(recording, text::TableCatalog());
  EXPECT_EQ(table.headings,
            (std::vector<std::string>{"Seria", "Temperatura", "Cząstki", "Gazy", "Ziarna",
                                      "Przebiegi", "Do 55 % [s]", "Do 50 % [s]",
                                      "Przejścia lekki/ciężki do 5 s", "√(m ciężki/m lekki)"}));
  ASSERT_EQ(table.rows.size(), 1u);
  // to 55 %: 0.693, 1.353, 2.013, 2.673, 3.333 s; to 50 %: 2.013 .. 4.653 s; crossings pooled
  // 16/10, the runs' own 2, 1, 3, 6 and 0.25
  EXPECT_EQ(table.rows[0],
            (std::vector<std::string>{"1", "4", "N", "NH₃/HCl", "7–7", "5", "2,0 [1,4–2,7]",
                                      "3,3 [2,7–4,0]", "1,60 [1,00–3,00]", "1,47"}));
}

// A series of equal masses has no Graham columns, unless another kept has; a threshold no run
// reached is "—"
TEST(SeriesTable, EqualMassesAndThresholdsNeverReached) {
  measuring::Recording recording;
  recording.AddSeries({made_run(30, 1000, 3, 3, 0, 0)}, 1);
  measuring::MixingTable table = measuring::series_table(recording, text::TableCatalog());
  EXPECT_EQ(table.headings.size(), 8u);
  EXPECT_EQ(table.rows[0][6], "1,0 [1,0–1,0]");
  EXPECT_EQ(table.rows[0][7], "—");
  recording.AddSeries({made_run(30, 60, 0, 3, 3, 0)}, 1);
  table = measuring::series_table(recording, text::TableCatalog());
  ASSERT_EQ(table.headings.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(table.rows[0].begin() + 8, table.rows[0].end()),
            (std::vector<std::string>{"—", "—"}));
  // argon red, helium yellow: helium lighter, but none of argon crossed
  EXPECT_EQ(std::vector<std::string>(table.rows[1].begin() + 8, table.rows[1].end()),
            (std::vector<std::string>{"—", "3,16"}));
}

}  // namespace
