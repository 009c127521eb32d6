#include "views/view_descriptions.h"

#include "text/program_texts.h"

namespace views {

namespace {

std::string number(int value) { return std::to_string(value); }

}  // namespace

FrameFacts frame_facts(const gas::SimulationState& state, double curve_peak_speed) {
  return {.partition_removed = state.partition_removed,
          .halves = gas::count_halves(state),
          .speeds = speed_summary(state, curve_peak_speed),
          .traced = std::nullopt};
}

std::string vessel_description(const FrameFacts& facts, const text::Catalog& catalog) {
  using namespace text::pictures;
  const gas::HalfCounts& halves = facts.halves;
  std::string sentences =
      catalog.translate(facts.partition_removed ? kPartitionRemoved : kPartitionStands) + ' ' +
      text::arg(catalog.translate(kHalves),
                {number(halves.red_left), number(halves.yellow_left), number(halves.red_right),
                 number(halves.yellow_right)});
  if (const std::optional<measuring::TraceFacts>& traced = facts.traced) {
    using namespace text::measurements;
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
  if (speeds.beyond > 0) {
    sentences += ' ' + text::arg(catalog.translate(kBeyond),
                                 {number(speeds.beyond_speed), number(speeds.beyond)});
  }
  return sentences;
}

}  // namespace views
