// What a screen reader hears of the gases: which gas each half holds, where either is not
// helium, and each gas's mean speed where their masses differ; runs of helium sound as before.
#include "views/view_descriptions.h"

#include <gtest/gtest.h>

#include "gas/masses.h"
#include "gas/random_source.h"
#include "text/table_catalog.h"

namespace {

views::FrameFacts facts(int red, int yellow) {
  views::FrameFacts made;
  made.halves = {.red_left = 38, .yellow_left = 0, .red_right = 0, .yellow_right = 38};
  made.red = red;
  made.yellow = yellow;
  made.red_mean_speed = 50;
  made.yellow_mean_speed = 34;
  return made;
}

TEST(ViewDescriptions, NameTheGasesAndTheirSpeedsOnlyWhereTheyAreNotHelium) {
  const text::TableCatalog polish;
  const std::string halves =
      "Przegroda stoi. W lewej połowie czerwone: 38, żółte: 0. W prawej połowie czerwone: 0, "
      "żółte: 38.";
  EXPECT_EQ(views::vessel_description(facts(0, 0), polish), halves);
  EXPECT_EQ(views::vessel_description(facts(1, 2), polish),
            "Gaz czerwony: NH₃ – amoniak, 17 u. Gaz żółty: HCl – chlorowodór, 36,5 u. " + halves);
  const std::string speeds = views::speeds_description(facts(1, 2), polish);
  EXPECT_NE(speeds.find("Średnia prędkość czerwonych: 50, żółtych: 34."), std::string::npos)
      << speeds;
  for (const auto& [red, yellow] : {std::pair{0, 0}, std::pair{2, 2}}) {
    EXPECT_EQ(views::speeds_description(facts(red, yellow), polish).find("czerwonych"),
              std::string::npos);
  }
}

// each gas's mean speed from the state: the heavier gas slower, by about the root of the masses
TEST(ViewDescriptions, EachGasMeanSpeedFromTheState) {
  gas::SimulationState state;
  state.box_width = 480;
  state.box_height = 240;
  gas::SeededRandom random(7);
  gas::poczatek(state, 1, 4, random, gas::masses_of(0, 3));
  const views::FrameFacts made = views::frame_facts(state, 60, 0, 3);
  ASSERT_GT(made.yellow_mean_speed, 0);
  EXPECT_NEAR(static_cast<double>(made.red_mean_speed) / made.yellow_mean_speed, 3.158, 0.5);
  EXPECT_EQ(views::frame_facts(state, 60).red_mean_speed, 0) << "not told for equal masses";
}

}  // namespace
