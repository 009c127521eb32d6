#include "tick_move.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr double kTimeStep = 0.03;
constexpr double kContact = 8;

struct Move {
  const char* name;
  gas::TParticle before;
  gas::TParticle after;
  bool far;
};

void PrintTo(const Move& c, std::ostream* out) { *out << c.name; }

class FarJump : public testing::TestWithParam<Move> {};

TEST_P(FarJump, NeedsMoreThanContactDistanceAndTwiceTheFreeFlight) {
  const Move& c = GetParam();
  EXPECT_EQ(mixing::is_far_jump(mixing::tick_move(c.before, c.after, kTimeStep), kContact), c.far);
}

// free flight at speed 100 is 3 pixels a tick
INSTANTIATE_TEST_SUITE_P(
    Cases, FarJump,
    testing::Values(Move{"FreeFlight", {100, 100, 100, 0}, {103, 100, 100, 0}, false},
                    Move{"PlantedJump", {100, 100, 100, 0}, {100, 160, 0, 100}, true},
                    // 9 pixels at speed 200 is 1.5 free flights: a collision within the step
                    Move{"FastButOrdinary", {100, 100, 200, 0}, {109, 100, 200, 0}, false},
                    // 7 pixels at speed 10 is many flights, but not visible as a jump
                    Move{"WithinContactDistance", {100, 100, 10, 0}, {107, 100, 10, 0}, false},
                    // the faster of the two speeds counts: 400 gives 12 pixels
                    Move{"FasterAfterTheTick", {100, 100, 10, 0}, {120, 100, 400, 0}, false},
                    Move{"JustOverTwice", {100, 100, 150, 0}, {109.01, 100, 150, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TickMove, MeasuresTheStraightDistanceAndTheFasterFlight) {
  const mixing::TickMove move = mixing::tick_move({0, 0, 30, 40}, {6, 8, 0, 100}, kTimeStep);
  EXPECT_DOUBLE_EQ(move.distance, 10);
  EXPECT_DOUBLE_EQ(move.free_flight, 100 * kTimeStep);
}

}  // namespace
