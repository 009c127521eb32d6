// The measurement window's work once a second while a run grows: the plot written as SVG by the
// core, read by Qt SVG and drawn, for a 2N run at 4 that has gone on for 30 s and for 3 minutes,
// beside the frame's own work, and the runs' lines alone, which is what the window redraws
// while the time axis stays.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "layout/windows.h"
#include "measuring/plot.h"
#include "session/session.h"
#include "text/table_catalog.h"

namespace {

// a seeded 2N run at temperature 4, `seconds` long
class Run {
 public:
  explicit Run(int seconds) : experiment_(state_, {2024}, layout::kFace, 0) {
    experiment_.SetParticleChoice(1);
    experiment_.Run(session::Command::kStart, 0);
    for (int tick = 1; tick <= seconds * 1000 / 33; ++tick) experiment_.AnimationTick(tick * 33.0);
  }
  const measuring::Recording& recording() const { return experiment_.recording(); }

 private:
  gas::SimulationState state_;
  session::Session experiment_;
};

void BM_PlotSvg(benchmark::State& run) {
  const Run recorded(static_cast<int>(run.range(0)));
  const measuring::Recording& recording = recorded.recording();
  const text::TableCatalog polish;
  for (auto _ : run) benchmark::DoNotOptimize(measuring::plot_svg(recording, polish));
}
BENCHMARK(BM_PlotSvg)->Arg(30)->Arg(180)->Unit(benchmark::kMicrosecond);

// an SVG document read by Qt SVG and drawn at the plot's size, once an iteration
void Drawn(benchmark::State& run, const std::string& document) {
  const QByteArray svg = QByteArray::fromStdString(document);
  QImage image(measuring::kPlotWidth, measuring::kPlotHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : run) {
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    benchmark::DoNotOptimize(image.bits());
  }
}

void BM_PlotDrawn(benchmark::State& run) {
  const Run recorded(static_cast<int>(run.range(0)));
  Drawn(run, measuring::plot_svg(recorded.recording(), text::TableCatalog()));
}
BENCHMARK(BM_PlotDrawn)->Arg(30)->Arg(180)->Unit(benchmark::kMicrosecond);

// what the window draws each second while the frame, with all the plot's texts, stays drawn:
// the runs' lines over it
void BM_PlotLinesDrawn(benchmark::State& run) {
  const Run recorded(static_cast<int>(run.range(0)));
  Drawn(run, measuring::plot_layers(recorded.recording(), text::TableCatalog()).lines);
}
BENCHMARK(BM_PlotLinesDrawn)->Arg(30)->Arg(180)->Unit(benchmark::kMicrosecond);

}  // namespace
