/*
 * Runs one parameterised test over a table of doubles, expecting the nearest int with ties going
 * to the even neighbour, or an empty optional where no int fits.
 */
#include "views/nearest.h"

#include <climits>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Rounding {
  const char* name;
  double value;
  std::optional<int> expected;
};

// names the case in test listings instead of a byte dump
void PrintTo(const Rounding& c, std::ostream* out) { *out << c.name; }

class Nearest : public testing::TestWithParam<Rounding> {};

TEST_P(Nearest, RoundsHalvesToEvenAndNeverLeavesTheIntRange) {
  EXPECT_EQ(views::nearest(GetParam().value), GetParam().expected);
}

// The range is judged after rounding: 2147483647.5 ties up to the even 2147483648 and has no int,
// while -2147483648.5 ties to -2147483648, which is INT_MIN and fits. The names become parts of
// test names, so they must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Values, Nearest,
    testing::Values(Rounding{"HalfDownToEven", 2.5, 2}, Rounding{"HalfUpToEven", 3.5, 4},
                    Rounding{"NegativeHalfToEven", -2.5, -2}, Rounding{"BelowHalf", 7.4999, 7},
                    Rounding{"LargestInt", 2147483647.0, INT_MAX},
                    Rounding{"HalfAboveLargestInt", 2147483647.5, std::nullopt},
                    Rounding{"HalfBelowSmallestInt", -2147483648.5, INT_MIN},
                    Rounding{"BelowSmallestInt", -2147483649.0, std::nullopt},
                    Rounding{"Huge", 1e300, std::nullopt},
                    Rounding{"Infinite", std::numeric_limits<double>::infinity(), std::nullopt},
                    Rounding{"NotANumber", std::numeric_limits<double>::quiet_NaN(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
