#include "measuring/plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

#include "runs.h"

namespace {

using measuring_test::record;

// the points of each polyline, in order
std::vector<std::vector<std::pair<double, double>>> polylines(const std::string& svg) {
  std::vector<std::vector<std::pair<double, double>>> lines;
  const std::regex polyline(R"(<polyline [^>]*points="([^"]*)\")");
  for (auto match = std::sregex_iterator(svg.begin(), svg.end(), polyline);
       match != std::sregex_iterator(); ++match) {
    auto& line = lines.emplace_back();
    std::istringstream points((*match)[1]);
    double x = 0, y = 0;
    char comma = 0;
    while (points >> x >> comma >> y) line.emplace_back(x, y);
  }
  return lines;
}

TEST(Plot, ALongRunKeepsEachPixelColumnsLowestAndHighest) {
  // a run of 5000 ticks (165 s) wandering between 40 and 100 %
  std::vector<int> shares(5001);
  int share = 100;
  std::uint32_t noise = 12345;
  for (int& value : shares) {
    value = share;
    noise = noise * 1664525u + 1013904223u;
    share = std::clamp(share + static_cast<int>(noise >> 30) - 2 + (share > 70 ? 0 : 1), 40, 100);
  }
  measuring::Recording recording;
  record(recording, {4, 152, 3}, shares);
  const auto lines = polylines(measuring::plot_svg(recording, text::TableCatalog()));
  ASSERT_EQ(lines.size(), 1u);
  const auto& line = lines[0];
  // the time axis ends at 180 s, 400 pixels: about 12 ticks to a column, at most 4 points each
  EXPECT_LE(line.size(), 4u * 400);
  const double x0 = line.front().first, per_tick = (line.back().first - x0) / 5000;
  const auto tick_of = [&](double x) { return static_cast<int>(std::lround((x - x0) / per_tick)); };
  // the pixels a percent takes, from the first point whose share is not that of tick 0
  const double y100 = line.front().second;
  double per_percent = 0;
  for (const auto& [x, y] : line) {
    const int share_there = shares[static_cast<std::size_t>(tick_of(x))];
    if (share_there != 100) {
      per_percent = (y - y100) / (100 - share_there);
      break;
    }
  }
  ASSERT_NE(per_percent, 0);
  const auto column = [&](int tick) { return static_cast<int>(tick * per_tick); };
  std::map<int, std::pair<int, int>> drawn, recorded;  // column: lowest, highest
  const auto widen = [](std::map<int, std::pair<int, int>>& range, int at, int value) {
    auto [found, fresh] = range.try_emplace(at, value, value);
    found->second = {std::min(found->second.first, value), std::max(found->second.second, value)};
  };
  for (const auto& [x, y] : line) {
    widen(drawn, column(tick_of(x)), static_cast<int>(std::lround(100 - (y - y100) / per_percent)));
  }
  for (int tick = 0; tick <= 5000; ++tick) {
    widen(recorded, column(tick), shares[static_cast<std::size_t>(tick)]);
  }
  EXPECT_EQ(drawn, recorded);
}

// A run of unequal masses adds a thin line for each gas: the share of its molecules in the other
// half, in the run's colour, dashed for the lighter and dotted for the heavier, with a legend;
// its description names the gases and their crossing ratio. A plot of helium alone has neither.
TEST(Plot, UnequalMassesDrawEachGasInTheOtherHalf) {
  measuring::Recording recording;
  record(recording, {4, 76, 1}, {100, 90});
  std::string svg = measuring::plot_svg(recording, text::TableCatalog());
  EXPECT_EQ(polylines(svg).size(), 1u);
  EXPECT_EQ(svg.find("lżejszy gaz"), std::string::npos);
  EXPECT_EQ(svg.find("Gazy:"), std::string::npos);

  // argon red, the heavier; helium yellow: 0 of 38 across at Start, 19 and 4 of 38 after
  recording.Begin({.temperature = 4, .particles = 76, .seed = 2, .red = 3, .yellow = 0},
                  measuring_test::tick(100));
  for (int tick = 1; tick <= 5 * 1000 / 33 + 1; ++tick) recording.Record({60, 40, 34, 19});
  recording.End();
  svg = measuring::plot_svg(recording, text::TableCatalog());
  const auto lines = polylines(svg);
  ASSERT_EQ(lines.size(), 4u);
  // the 0 % and 100 % rows of the run's own line, at Start
  const double y100 = lines[1].front().second;
  const double y0 = y100 + 300;
  EXPECT_DOUBLE_EQ(lines[2].front().second, y0) << "the lighter gas: none across at Start";
  EXPECT_NEAR(lines[2].back().second, y0 - 300 * 19 / 38.0, 0.01) << "helium: half across";
  EXPECT_NEAR(lines[3].back().second, y0 - 300 * 4 / 38.0, 0.01) << "argon: 4 of 38";
  EXPECT_NE(svg.find("stroke-width=\"1\" stroke-dasharray=\"6,2\""), std::string::npos);
  EXPECT_NE(svg.find("stroke-width=\"1\" stroke-dasharray=\"1,2\""), std::string::npos);
  EXPECT_NE(svg.find(">lżejszy gaz<"), std::string::npos);
  EXPECT_NE(svg.find(">w drugiej połowie [% gazu]<"), std::string::npos);
  EXPECT_NE(measuring::plot_description(recording, text::TableCatalog())
                .find("Gazy: Ar/He. Przejścia lżejszego gazu do przejść cięższego w pierwszych 5 "
                      "s: 4,75, z prawa Grahama 3,16."),
            std::string::npos);
}

}  // namespace
