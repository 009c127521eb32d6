// The time step and one frame of both views, timed by the program itself, so that the same
// source runs natively and as WebAssembly under node (Google Benchmark does not build with
// emscripten); bench/web/compare.sh sets the two side by side. Each line gives nanoseconds per
// repetition, the median and the fastest of the batches, and a checksum of the result, which
// must be the same in both builds for them to have done the same work.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "drawing/colors.h"
#include "drawing/picture.h"
#include "gas/gases.h"
#include "gas/model.h"
#include "gas/random_source.h"
#include "picture_fill.h"
#include "run_control/run_control.h"
#include "views/box_view.h"
#include "views/speed_view.h"

namespace {

// many short batches (5 to 10 ms natively): on a shared machine some of them run without being
// interrupted, and the fastest shows what the work itself costs. Both clocks count nanoseconds
// (emscripten's steady_clock under node is process.hrtime).
constexpr int kBatches = 51;
constexpr int kWarmUpBatches = 10;
constexpr int kStepsPerBatch = 200;
constexpr int kFramesPerBatch = 200;

// the classic palette's button face
constexpr drawing::Color kFace = drawing::rgb(239, 239, 239);

// keeps the optimiser from dropping work whose result nothing reads
void keep(const void* pointer) { asm volatile("" : : "r"(pointer) : "memory"); }

// nanoseconds per repetition of the batches, sorted
using BatchTimes = std::array<double, kBatches>;

// times kBatches batches of `repetitions` calls of `body`, after batches that warm up caches
// and let the WebAssembly engine finish optimising
template <typename Body>
BatchTimes time_batches(int repetitions, Body body) {
  for (int i = 0; i < kWarmUpBatches * repetitions; ++i) body();
  BatchTimes times{};
  for (double& time : times) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i) body();
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    time = took.count() / repetitions;
  }
  std::sort(times.begin(), times.end());
  return times;
}

void report(const char* name, const BatchTimes& times, std::uint64_t hash) {
  std::printf("%s median_ns=%.0f fastest_ns=%.0f checksum=%016llx\n", name, times[kBatches / 2],
              times.front(), static_cast<unsigned long long>(hash));
}

constexpr std::uint64_t kFnvOffset = 14695981039346656037u;

// FNV-1a over raw bytes
std::uint64_t fnv1a(const void* data, std::size_t size, std::uint64_t hash = kFnvOffset) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211u;
  return hash;
}

std::uint64_t fnv1a(const drawing::Picture& picture, std::uint64_t hash) {
  return fnv1a(picture.data(),
               static_cast<std::size_t>(picture.width()) *
                   static_cast<std::size_t>(picture.height()) * sizeof(drawing::Color),
               hash);
}

// the two pictures of a frame
std::uint64_t checksum(const drawing::Picture& rys1, const drawing::Picture& rys2) {
  return fnv1a(rys2, fnv1a(rys1, kFnvOffset));
}

// the start of 152 particles at temperature 4 in the window's vessel, the same in both builds
gas::SimulationState started_vessel(std::uint32_t seed) {
  gas::SimulationState state;
  state.box_width = gas::kBoxWidth;
  state.box_height = gas::kBoxHeight;
  gas::SeededRandom random(seed);
  gas::poczatek(state, 1, 4, random);
  return state;
}

// the mixed gas of 152 particles at temperature 4 after a warm-up, stepped as the program steps
// it (an animation tick of the run control), as bench/gas measures it
void time_step() {
  gas::SimulationState state;
  run::RunControl control(state, {.seed = 42, .particle_choice = 1});
  control.Run(run::Command::kStart);
  for (int step = 0; step < 1000; ++step) control.AnimationTick();

  const BatchTimes times = time_batches(kStepsPerBatch, [&control] { control.AnimationTick(); });
  report("step", times, fnv1a(state.particles.data(), sizeof state.particles));
}

// both views drawn into pictures that live as long as the window, as bench/views measures it:
// the initial state with 152 particles at temperature 4
void time_frame() {
  const gas::SimulationState state = started_vessel(1);
  drawing::Picture rys1(gas::kBoxWidth, gas::kBoxHeight),
      rys2(views::kSpeedWidth, views::kSpeedHeight);
  views::SpeedView speed_view;

  const BatchTimes times = time_batches(kFramesPerBatch, [&] {
    const auto gauges = views::box_view(state, kFace, rys1);
    speed_view.draw(state, kFace, rys2);
    keep(&gauges);
    keep(rys1.data());
    keep(rys2.data());
  });
  report("frame", times, checksum(rys1, rys2));
}

// the floor of a frame: every pixel of the two pictures written once
void time_fill() {
  drawing::Picture rys1(gas::kBoxWidth, gas::kBoxHeight),
      rys2(views::kSpeedWidth, views::kSpeedHeight);
  drawing::Color color = 0;
  const BatchTimes times = time_batches(kFramesPerBatch, [&] {
    ++color;
    bench::fill(rys1, color);
    bench::fill(rys2, color);
    keep(rys1.data());
    keep(rys2.data());
  });
  report("fill", times, checksum(rys1, rys2));
}

}  // namespace

int main() {
  time_step();
  time_frame();
  time_fill();
}
