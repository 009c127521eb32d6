// One whole frame of both views as the window draws it, into pictures that live as long as the
// window, against the floor of filling both pictures once.
#include <benchmark/benchmark.h>

#include "drawing/colors.h"
#include "drawing/picture.h"
#include "gas/gases.h"
#include "gas/model.h"
#include "gas/random_source.h"
#include "picture_fill.h"
#include "views/box_view.h"
#include "views/speed_view.h"
#include "views/view_descriptions.h"

namespace {

// the classic palette's button face
constexpr drawing::Color kFace = drawing::rgb(239, 239, 239);

// the initial state with 152 particles at temperature 4, as the window builds it
gas::SimulationState full_vessel() {
  gas::SimulationState state;
  state.box_width = gas::kBoxWidth;
  state.box_height = gas::kBoxHeight;
  gas::SeededRandom random(1);
  gas::poczatek(state, 1, 4, random);
  return state;
}

// both views drawn into the pictures the window shows, as one frame does
void BM_Frame(benchmark::State& run) {
  const gas::SimulationState state = full_vessel();
  drawing::Picture rys1(gas::kBoxWidth, gas::kBoxHeight),
      rys2(views::kSpeedWidth, views::kSpeedHeight);
  views::SpeedView speed_view;
  for (auto _ : run) {
    benchmark::DoNotOptimize(views::box_view(state, kFace, rys1));
    speed_view.draw(state, kFace, rys2);
    benchmark::DoNotOptimize(rys1.data());
    benchmark::DoNotOptimize(rys2.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Frame);

// what a frame shows in numbers, which the session works out with every frame so that the
// pictures' descriptions always tell of the frame shown
void BM_FrameFacts(benchmark::State& run) {
  const gas::SimulationState state = full_vessel();
  const double curve_peak_speed = views::curve_peak_speed(state.temperature);
  for (auto _ : run) benchmark::DoNotOptimize(views::frame_facts(state, curve_peak_speed));
}
BENCHMARK(BM_FrameFacts);

// the floor: every pixel of the two pictures written once
void BM_FillBothPictures(benchmark::State& run) {
  drawing::Picture rys1(gas::kBoxWidth, gas::kBoxHeight),
      rys2(views::kSpeedWidth, views::kSpeedHeight);
  drawing::Color color = 0;
  for (auto _ : run) {
    ++color;
    bench::fill(rys1, color);
    bench::fill(rys2, color);
    benchmark::DoNotOptimize(rys1.data());
    benchmark::DoNotOptimize(rys2.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillBothPictures);

}  // namespace

BENCHMARK_MAIN();
