// The gas heard through the session: Dźwięk off at start and handed on with the run, and a click
// for every collision of the traced molecule, of the kind it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "session/session.h"
#include "sound/clicks.h"

namespace {

using session::Command;
using session::Session;

constexpr drawing::Color kFace = drawing::rgb(239, 239, 239);

TEST(SessionSound, IsOffAtStartAndHandedOnWithTheRun) {
  gas::SimulationState state;
  Session session(state, {.seed = 5}, kFace, 0);
  EXPECT_FALSE(session.Checked(Command::kDzwiek));
  EXPECT_FALSE(session.settings().sound);
  session.Run(Command::kDzwiek, 0);
  EXPECT_TRUE(session.Checked(Command::kDzwiek));
  const auto settings = run::repeat_settings(session.settings());
  EXPECT_NE(std::find(settings.begin(), settings.end(),
                      std::pair<std::string_view, std::string>{run::kSoundName, ""}),
            settings.end());

  gas::SimulationState handed_on_state;
  const Session handed_on(handed_on_state, session.settings(), kFace, 0);
  EXPECT_TRUE(handed_on.Checked(Command::kDzwiek));
}

// the clicks alone: the sound of a run with a molecule traced, less the same run's sound without
// one, which tracing does not change
struct Clicks {
  int molecule = 0, wall = 0;
};

Clicks count_clicks(const std::vector<float>& with, const std::vector<float>& without) {
  Clicks clicks;
  const std::size_t frames = with.size() / 2;
  std::size_t frame = 0;
  while (frame < frames) {
    const auto at = [&](std::size_t f) {
      const float left = with[2 * f] - without[2 * f];
      const float right = with[2 * f + 1] - without[2 * f + 1];
      return std::abs(left) > std::abs(right) ? left : right;
    };
    if (std::abs(at(frame)) < 1e-4) {
      ++frame;
      continue;
    }
    // a click: its pitch from its sign changes over its length
    int changes = 0;
    const std::size_t end = std::min(frames, frame + sound::kClickSamples);
    for (std::size_t f = frame + 1; f < end; ++f) changes += (at(f) > 0) != (at(f - 1) > 0);
    // 2 kHz for a molecule: 24 changes in 6 ms; 1 kHz for a wall: 12
    (changes > 18 ? clicks.molecule : clicks.wall) += 1;
    frame = end;
  }
  return clicks;
}

TEST(SessionSound, EveryCollisionOfTheTracedMoleculeClicksOnceOfItsKind) {
  gas::SimulationState traced_state, plain_state;
  const run::StartSettings settings{.seed = 11, .temperature = 8};
  Session traced(traced_state, settings, kFace, 0);
  Session plain(plain_state, settings, kFace, 0);
  traced.Run(Command::kSledzonaCzasteczka, 0);
  std::vector<float> with, without;
  for (Session* session : {&traced, &plain}) {
    session->Run(Command::kDzwiek, 0);
    session->Run(Command::kStart, 0);
  }
  for (int tick = 1; tick <= 900; ++tick) {
    for (auto [session, samples] : {std::pair{&traced, &with}, std::pair{&plain, &without}}) {
      session->AnimationTick(tick * 33.0);
      samples->resize(samples->size() + 2 * sound::kTickSamples);
      session->RenderSound(samples->data() + samples->size() - 2 * sound::kTickSamples,
                           sound::kTickSamples);
    }
  }
  const measuring::TraceFacts facts = *traced.trace_facts();
  ASSERT_GT(facts.molecule_collisions, 3);
  ASSERT_GT(facts.wall_collisions, 3);
  const Clicks clicks = count_clicks(with, without);
  EXPECT_EQ(clicks.molecule, facts.molecule_collisions);
  EXPECT_EQ(clicks.wall, facts.wall_collisions);
}

}  // namespace
