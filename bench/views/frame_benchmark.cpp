// One whole frame of both views against the floor of touching every pixel of
// the two window images once.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "drawing/canvas.h"
#include "gas/model.h"
#include "gas/random_source.h"
#include "views/box_view.h"
#include "views/speed_view.h"

namespace {

// the initial state with 152 particles at temperature 4, as the window builds it
gas::SimulationState full_vessel() {
  gas::SimulationState state;
  state.box_width = 480;
  state.box_height = 240;
  gas::ClockSeededRandom random;
  gas::poczatek(state, 1, 4, random);
  return state;
}

QImage window_image(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// both views composed and copied onto the window's images, as one frame does
void BM_Frame(benchmark::State& run) {
  const gas::SimulationState state = full_vessel();
  QImage rys1 = window_image(480, 240), rys2 = window_image(140, 110);
  drawing::Canvas box_canvas(rys1), speed_canvas(rys2);
  for (auto _ : run) {
    const views::BoxFrame frame = views::box_view(state);
    box_canvas.Draw(0, 0, frame.picture);
    speed_canvas.Draw(0, 0, views::speed_view(state));
    benchmark::DoNotOptimize(frame.gauge1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Frame);

// the floor: every pixel of the two images written once
void BM_FillBothImages(benchmark::State& run) {
  QImage rys1 = window_image(480, 240), rys2 = window_image(140, 110);
  QRgb color = 0;
  for (auto _ : run) {
    rys1.fill(++color);
    rys2.fill(color);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillBothImages);

}  // namespace

int main(int argc, char** argv) {
  // headless, so that the benchmark runs without a display
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
