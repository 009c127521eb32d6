#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <ios>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "gas/masses.h"
#include "gas/model.h"
#include "gas_test_support.h"

namespace {

using gas::SimulationState;

/// A state as the window leaves it before a rebuild: vessel set, the rest stale.
SimulationState stale_state() {
  SimulationState state;
  state.box_width = 480;
  state.box_height = 240;
  state.partition_removed = true;
  state.elapsed = 99;
  for (gas::TParticle& particle : state.particles) particle = {-1, -2, -3, -4};
  return state;
}

struct RebuildCase {
  const char* name;
  int radion_item_index;
  int suwakt_position;
  int n_particles;
  int speed_limit;
};

// names the case in test listings instead of a byte dump
void PrintTo(const RebuildCase& c, std::ostream* out) { *out << c.name; }

class RebuildTest : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(RebuildTest, SetsParametersPlacesGasesAndDrawsWholeSpeeds) {
  const RebuildCase& c = GetParam();
  SimulationState state = stale_state();
  gas::SeededRandom random(11);

  gas::poczatek(state, c.radion_item_index, c.suwakt_position, random);

  EXPECT_EQ(state.n_particles, c.n_particles);
  EXPECT_EQ(state.n_half, c.n_particles / 2);
  EXPECT_EQ(state.particle_size, 4);
  EXPECT_EQ(state.temperature, c.suwakt_position);
  EXPECT_EQ(state.speed_limit, c.speed_limit);
  EXPECT_EQ(state.time_step, 0.03);
  EXPECT_EQ(state.elapsed, 0);
  EXPECT_FALSE(state.partition_removed);
  EXPECT_EQ(state.box_width, 480);
  EXPECT_EQ(state.box_height, 240);
  for (int k = 1; k <= state.n_particles; ++k) {
    SCOPED_TRACE(::testing::Message() << "particle " << k);
    const gas::TParticle& p = state.particles[k];
    const bool red = k <= state.n_half;
    EXPECT_GE(p.x, red ? 0 : 240);
    EXPECT_LT(p.x, red ? 240 : 480);
    EXPECT_GE(p.y, 0);
    EXPECT_LT(p.y, 240);
    const double speed = std::hypot(p.vx, p.vy);
    EXPECT_NEAR(speed, std::nearbyint(speed), 1e-9);
    EXPECT_LT(speed, c.speed_limit + 20);
  }
  // entries beyond the live ones are never touched
  for (int k = state.n_particles + 1; k <= gas::kTableSize; ++k) {
    EXPECT_EQ(state.particles[k], (gas::TParticle{-1, -2, -3, -4})) << "particle " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    InitialState, RebuildTest,
    ::testing::Values(RebuildCase{"N_T2", 0, 2, 76, 339}, RebuildCase{"N_T3", 0, 3, 76, 416},
                      RebuildCase{"N_T4", 0, 4, 76, 480}, RebuildCase{"N_T5", 0, 5, 76, 537},
                      RebuildCase{"N_T6", 0, 6, 76, 588}, RebuildCase{"N_T7", 0, 7, 76, 635},
                      RebuildCase{"N_T8", 0, 8, 76, 679}, RebuildCase{"TwoN_T2", 1, 2, 152, 339},
                      RebuildCase{"TwoN_T4", 1, 4, 152, 480},
                      RebuildCase{"TwoN_T8", 1, 8, 152, 679}),
    [](const ::testing::TestParamInfo<RebuildCase>& info) { return info.param.name; });

/// Replays scripted draws and logs every call, to pin the order and use of draws.
class ScriptedRandom final : public gas::RandomSource {
 public:
  std::deque<std::int32_t> ints;
  std::deque<double> reals;
  std::vector<std::string> calls;

  void reseed() override { calls.push_back("reseed"); }
  std::int32_t uniform_int(std::int32_t n) override {
    calls.push_back("int " + std::to_string(n));
    return next(ints);
  }
  double uniform_real() override {
    calls.push_back("real");
    return next(reals);
  }

 private:
  template <typename T>
  T next(std::deque<T>& script) {
    // throwing ends a rejection loop that would otherwise never stop
    if (script.empty()) throw std::runtime_error("more draws than scripted");
    const T value = script.front();
    script.pop_front();
    return value;
  }
};

TEST(InitialState, DrawsPositionsFirstThenSpeedPairsAngleAndSigns) {
  ScriptedRandom random;
  std::vector<std::string> expected_calls{"reseed"};
  constexpr int kParticles = 76;
  for (int k = 1; k <= kParticles; ++k) {
    random.reals.push_back(k / 80.0);       // x
    random.reals.push_back(1 - k / 160.0);  // y
    expected_calls.insert(expected_calls.end(), {"real", "real"});
  }
  struct Draw {
    std::int32_t d;
    double u;
  };
  const auto script_particle = [&](std::vector<Draw> pairs, double theta, double s1, double s2) {
    for (const Draw& pair : pairs) {
      random.ints.push_back(pair.d);
      random.reals.push_back(pair.u);
      expected_calls.insert(expected_calls.end(), {"int 500", "real"});
    }
    random.reals.insert(random.reals.end(), {theta, s1, s2});
    expected_calls.insert(expected_calls.end(), {"real", "real", "real"});
  };
  // f(d) / f_max is about 1e-23 at 499, exactly 0 at 0 and 0.99997 at 63
  script_particle({{499, 0.5}, {0, 1e-300}, {63, 0.99}}, 0.5, 0.25, 0.75);
  // a speed of 0 is accepted only when u is exactly 0
  script_particle({{0, 0.0}}, 0.1, 0.1, 0.1);
  // a real of exactly 0.5 gives a sign of 0
  script_particle({{100, 0.0}}, 0.2, 0.5, 0.9);
  for (int k = 4; k <= kParticles; ++k) script_particle({{63, 0.0}}, 0.3, 0.6, 0.2);
  SimulationState state = stale_state();

  gas::poczatek(state, 0, 4, random);

  EXPECT_EQ(random.calls, expected_calls);
  EXPECT_TRUE(random.ints.empty());
  EXPECT_TRUE(random.reals.empty());
  const double q = std::asin(1.0);
  for (int k = 1; k <= kParticles; ++k) {
    SCOPED_TRACE(::testing::Message() << "particle " << k);
    EXPECT_DOUBLE_EQ(state.particles[k].x, k / 80.0 * 240 + (k > 38 ? 240 : 0));
    EXPECT_DOUBLE_EQ(state.particles[k].y, (1 - k / 160.0) * 240);
  }
  EXPECT_DOUBLE_EQ(state.particles[1].vx, 63 * std::cos(0.5 * q));
  EXPECT_DOUBLE_EQ(state.particles[1].vy, -63 * std::sin(0.5 * q));
  EXPECT_EQ(state.particles[2].vx, 0);
  EXPECT_EQ(state.particles[2].vy, 0);
  EXPECT_EQ(state.particles[3].vx, 0);
  EXPECT_DOUBLE_EQ(state.particles[3].vy, -100 * std::sin(0.2 * q));
  EXPECT_DOUBLE_EQ(state.particles[76].vx, -63 * std::cos(0.3 * q));
  EXPECT_DOUBLE_EQ(state.particles[76].vy, 63 * std::sin(0.3 * q));
}

class SpeedDistributionTest : public ::testing::TestWithParam<int> {};

// a chi-square test of the accepted speeds against d^2 e^(-d^2 / (1000 T)) over
// the whole speeds 0 .. speed_limit + 19; a fixed seed makes it deterministic
TEST_P(SpeedDistributionTest, AcceptedSpeedsFollowTheMaxwellShape) {
  const int temperature = GetParam();
  gas::SeededRandom random(1000 + temperature);
  SimulationState state = stale_state();
  std::vector<int> counts;
  int samples = 0;
  for (int rebuild = 0; rebuild < 200; ++rebuild) {
    gas::poczatek(state, 1, temperature, random);
    counts.resize(state.speed_limit + 20);
    for (int k = 1; k <= state.n_particles; ++k) {
      const gas::TParticle& p = state.particles[k];
      ++counts.at(static_cast<std::size_t>(std::nearbyint(std::hypot(p.vx, p.vy))));
      ++samples;
    }
  }

  std::vector<double> weights(counts.size());
  double total_weight = 0;
  for (std::size_t d = 0; d < weights.size(); ++d) {
    const double d2 = static_cast<double>(d * d);
    weights[d] = d2 * std::exp(-d2 / (1000.0 * temperature));
    total_weight += weights[d];
  }
  // bins of consecutive speeds, each closed once it expects at least 20 samples;
  // a short tail left over joins the last full bin
  std::vector<double> observed{0};
  std::vector<double> expected{0};
  for (std::size_t d = 0; d < counts.size(); ++d) {
    if (expected.back() >= 20) {
      observed.push_back(0);
      expected.push_back(0);
    }
    observed.back() += counts[d];
    expected.back() += samples * weights[d] / total_weight;
  }
  if (expected.back() < 20) {
    observed[observed.size() - 2] += observed.back();
    expected[expected.size() - 2] += expected.back();
    observed.pop_back();
    expected.pop_back();
  }
  double chi_square = 0;
  for (std::size_t b = 0; b < observed.size(); ++b) {
    chi_square += (observed[b] - expected[b]) * (observed[b] - expected[b]) / expected[b];
  }
  const auto bins = static_cast<double>(observed.size());
  // Wilson-Hilferty quantile of chi-square at p = 0.001 (z = 3.09)
  const double dof = bins - 1;
  const double h = 2 / (9 * dof);
  const double critical = dof * std::pow(1 - h + 3.09 * std::sqrt(h), 3);
  EXPECT_LT(chi_square, critical) << bins << " bins, " << samples << " samples";
}

INSTANTIATE_TEST_SUITE_P(InitialState, SpeedDistributionTest, ::testing::Values(2, 4, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string("T").append(std::to_string(info.param));
                         });

struct RecordedStart {
  const char* name;
  std::uint64_t seed;
  int radion_item_index;
  int suwakt_position;
  std::uint64_t hash;
};

void PrintTo(const RecordedStart& c, std::ostream* out) { *out << c.name; }

class RecordedStartTest : public ::testing::TestWithParam<RecordedStart> {};

// a seed gives the same start on every target: another C library's sine, a compiler fusing
// a * b + c, or a changed order of draws would each change these hashes, taken on x86-64
TEST_P(RecordedStartTest, SeedGivesItsRecordedStartState) {
  const RecordedStart& c = GetParam();
  SimulationState state = stale_state();
  gas::SeededRandom random(c.seed);

  gas::poczatek(state, c.radion_item_index, c.suwakt_position, random);

  const gas::TParticle& first = state.particles[1];
  EXPECT_EQ(gas_test::state_hash(state), c.hash)
      << std::hexfloat << "particle 1: x " << first.x << ", y " << first.y << ", vx " << first.vx
      << ", vy " << first.vy;
}

INSTANTIATE_TEST_SUITE_P(
    InitialState, RecordedStartTest,
    ::testing::Values(RecordedStart{"Seed1_N_T2", 1, 0, 2, 0xa855f7077a5631b7ull},
                      RecordedStart{"Seed1_N_T7", 1, 0, 7, 0xfe6103f01b070dd3ull},
                      RecordedStart{"Seed1_TwoN_T2", 1, 1, 2, 0x274036eb742334deull},
                      RecordedStart{"Seed1_TwoN_T7", 1, 1, 7, 0xed91ed558f046b2full},
                      RecordedStart{"Seed99_N_T2", 99, 0, 2, 0x6936f35ec07ef2b9ull},
                      RecordedStart{"Seed99_N_T7", 99, 0, 7, 0xd9dd9af9b850aae6ull},
                      RecordedStart{"Seed99_TwoN_T2", 99, 1, 2, 0xa82b26eeb765ac49ull},
                      RecordedStart{"Seed99_TwoN_T7", 99, 1, 7, 0x16eaa4629da124e2ull},
                      RecordedStart{"Seed2024_N_T2", 2024, 0, 2, 0x70f3ef856093618full},
                      RecordedStart{"Seed2024_N_T7", 2024, 0, 7, 0x849e43d5981dd19full},
                      RecordedStart{"Seed2024_TwoN_T2", 2024, 1, 2, 0x1443ac620c858732ull},
                      RecordedStart{"Seed2024_TwoN_T7", 2024, 1, 7, 0xc6427c11ad92fe85ull}),
    [](const ::testing::TestParamInfo<RecordedStart>& info) { return info.param.name; });

}  // namespace

namespace {

// a heavier gas starts in the same places with the same directions, each speed over the root of
// its relative mass; the model's own molecule in both gases is the rebuild as it always was
TEST(InitialStateWithMasses, EachGasIsSlowerByTheRootOfItsMass) {
  const gas::Masses masses = gas::masses_of(1, 3);  // NH3 red, Ar yellow
  EXPECT_DOUBLE_EQ(masses.red, 17.0 / 4.0);
  EXPECT_DOUBLE_EQ(masses.yellow, 39.9 / 4.0);
  gas::SimulationState plain = gas_test::make_state(0), own = plain, heavy = plain;
  gas::SeededRandom a(77), b(77), c(77);
  gas::poczatek(plain, 1, 5, a);
  gas::poczatek(own, 1, 5, b, gas::masses_of(0, 0));
  gas::poczatek(heavy, 1, 5, c, masses);
  for (int k = 1; k <= plain.n_particles; ++k) {
    const gas::TParticle& p = plain.particles[k];
    EXPECT_TRUE(p == own.particles[k]) << k;
    const gas::TParticle& h = heavy.particles[k];
    EXPECT_EQ(h.x, p.x);
    EXPECT_EQ(h.y, p.y);
    const double root = std::sqrt(masses.of(gas::gas_of(plain, k)));
    EXPECT_NEAR(h.vx * root, p.vx, 1e-12 * std::fabs(p.vx) + 1e-12) << k;
    EXPECT_NEAR(h.vy * root, p.vy, 1e-12 * std::fabs(p.vy) + 1e-12) << k;
  }
}

}  // namespace
