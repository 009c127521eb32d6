/*
 * Turns a simulation state into whole numbers, and those numbers into translated sentences.
 * frame_facts does the counting and averaging; the two description functions then work from its
 * result and a catalogue, without the state. Each pattern is translated first and filled by
 * text::arg afterwards, so values are matched to markers by position. Sentences that do not apply
 * are left out together with their joining space.
 */
#include "views/view_descriptions.h"

#include "gas/gases.h"
#include "run_control/start_settings.h"
#include "text/program_texts.h"
#include "views/nearest.h"

namespace views {

namespace {

std::string number(int value) { return std::to_string(value); }

// the mean speed of `which`'s particles, whole
int mean_speed_of(const gas::SimulationState& state, gas::Gas which) {
  const gas::ParticleRange range = gas::particles_of(state, which);
  // An empty range would divide by zero below, so a gas without particles has mean 0.
  if (range.last < range.first) return 0;
  double sum = 0;
  for (int k = range.first; k <= range.last; ++k) sum += gas::speed(state.particles[k]);
  // Both ends count: particles 3..4 are two, and speeds 2 and 3 average 2.5, which rounds to 2. A
  // mean that fits no int becomes 0.
  return nearest(sum / (range.last - range.first + 1)).value_or(0);
}

}  // namespace

FrameFacts frame_facts(const gas::SimulationState& state, double curve_peak_speed, int red,
                       int yellow) {
  FrameFacts facts{.partition_removed = state.partition_removed,
                   .halves = gas::count_halves(state),
                   .speeds = speed_summary(state, curve_peak_speed),
                   .traced = std::nullopt,
                   .red = red,
                   .yellow = yellow};
  // With equal masses both means stay 0; speeds_description repeats this test, so those zeros are
  // not spoken.
  if (gas::molar_mass(red) != gas::molar_mass(yellow)) {
    facts.red_mean_speed = mean_speed_of(state, gas::Gas::kRed);
    facts.yellow_mean_speed = mean_speed_of(state, gas::Gas::kYellow);
  }
  return facts;
}

std::string vessel_description(const FrameFacts& facts, const text::Catalog& catalog) {
  using namespace text::pictures;
  const gas::HalfCounts& halves = facts.halves;
  std::string sentences;
  // One place other than 0 is enough to name both gases.
  if (facts.red != 0 || facts.yellow != 0) {
    sentences = text::arg(catalog.translate(kGases), {run::gas_item_text(facts.red, catalog),
                                                      run::gas_item_text(facts.yellow, catalog)}) +
                ' ';
  }
  sentences += catalog.translate(facts.partition_removed ? kPartitionRemoved : kPartitionStands) +
               ' ' +
               text::arg(catalog.translate(kHalves),
                         {number(halves.red_left), number(halves.yellow_left),
                          number(halves.red_right), number(halves.yellow_right)});
  // frame_facts leaves this empty, so the sentence appears once a caller has set it.
  if (const std::optional<measuring::TraceFacts>& traced = facts.traced) {
    using namespace text::measurements;
    // The inner call puts the molecule's number into the colour's phrase, and that finished phrase
    // is then the first value of the outer pattern.
    sentences +=
        ' ' + text::arg(catalog.translate(kTraced),
                        {text::arg(catalog.translate(traced->red ? kTraceRed : kTraceYellow),
                                   {number(traced->molecule)}),
                         catalog.translate(traced->left_half ? kInLeftHalf : kInRightHalf),
                         number(traced->molecule_collisions), number(traced->wall_collisions)});
  }
  return sentences;
}

std::string speeds_description(const FrameFacts& facts, const text::Catalog& catalog) {
  using namespace text::pictures;
  const SpeedSummary& speeds = facts.speeds;
  std::string sentences = text::arg(catalog.translate(kFullest),
                                    {number(speeds.fullest_count), number(speeds.fullest_speed),
                                     number(speeds.curve_peak_speed)});
  sentences += ' ' + text::arg(catalog.translate(kMeanSpeed), {number(speeds.mean_speed)});
  if (gas::molar_mass(facts.red) != gas::molar_mass(facts.yellow)) {
    sentences += ' ' + text::arg(catalog.translate(kGasMeanSpeeds),
                                 {number(facts.red_mean_speed), number(facts.yellow_mean_speed)});
  }
  if (speeds.beyond > 0) {
    sentences += ' ' + text::arg(catalog.translate(kBeyond),
                                 {number(speeds.beyond_speed), number(speeds.beyond)});
  }
  return sentences;
}

}  // namespace views
