/*
 * Checks the quartiles of small unsorted samples against values worked out by hand, including a
 * single value and an empty sample, which gives zeros.
 */
#include "measuring/quartiles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Sample {
  const char* name;
  std::vector<double> values;
  double lower, median, upper;
};

void PrintTo(const Sample& c, std::ostream* out) { *out << c.name; }

class Quartiles : public testing::TestWithParam<Sample> {};

TEST_P(Quartiles, InterpolateBetweenTheNearestSortedValues) {
  const Sample& c = GetParam();
  const measuring::Quartiles q = measuring::quartiles(c.values);
  EXPECT_DOUBLE_EQ(q.lower, c.lower);
  EXPECT_DOUBLE_EQ(q.median, c.median);
  EXPECT_DOUBLE_EQ(q.upper, c.upper);
}

// Sorted, EvenCount is 1, 2, 3, 4, and its lower quartile lies at position 0.25 * 3 = 0.75, hence
// 1.75; in Repeated the upper one lies at 2.25, hence 2 + 0.25 * 8 = 4.
INSTANTIATE_TEST_SUITE_P(Cases, Quartiles,
                         testing::Values(Sample{"OddCount", {5, 1, 4, 2, 3}, 2, 3, 4},
                                         Sample{"EvenCount", {4, 1, 3, 2}, 1.75, 2.5, 3.25},
                                         Sample{"One", {7}, 7, 7, 7}, Sample{"Empty", {}, 0, 0, 0},
                                         Sample{"Repeated", {2, 2, 2, 10}, 2, 2, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
