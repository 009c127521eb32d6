// The measurement window's work once a second while a 2N run grows: its refresh (the plot
// written, read and drawn, the table brought up to date) and its repainting, against the
// second of animation it follows.
#include <benchmark/benchmark.h>

#include "app/unit1.h"

namespace {

constexpr int kTicksASecond = 1000 / 33;

void BM_MeasurementWindowSecond(benchmark::State& run) {
  TForm1 form(nullptr, {2024});
  form.Radion->item(1)->click();
  form.Start1->trigger();
  for (int tick = 0; tick < run.range(0) * kTicksASecond; ++tick) form.Timer1Timer();
  form.Wykresmieszania1->trigger();
  MeasurementWindow* window = form.measurementWindow();
  for (auto _ : run) {
    run.PauseTiming();
    for (int tick = 0; tick < kTicksASecond; ++tick) form.Timer1Timer();
    run.ResumeTiming();
    window->refresh();
    window->repaint();
  }
}
// a run 30 s and 3 minutes old when measured
BENCHMARK(BM_MeasurementWindowSecond)
    ->Arg(30)
    ->Arg(180)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(30);

// the floor: a second of the main window's animation, drawn as on screen
void BM_AnimationSecond(benchmark::State& run) {
  TForm1 form(nullptr, {2024});
  form.Radion->item(1)->click();
  form.Start1->trigger();
  for (auto _ : run) {
    for (int tick = 0; tick < kTicksASecond; ++tick) {
      form.Timer1Timer();
      form.repaint();
    }
  }
}
BENCHMARK(BM_AnimationSecond)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
