#include "measuring/plot.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "measuring/format.h"
#include "measuring/mixing_table.h"
#include "run_control/start_settings.h"
#include "text/program_texts.h"

namespace measuring {

namespace {

using namespace text::measurements;

// the plotting area inside the picture, pixels
constexpr double kLeft = 64, kTop = 16, kAreaWidth = 400, kAreaHeight = 300;
constexpr double kLegendLeft = kLeft + kAreaWidth + 20;

// each run's look, by its number: colours that colour-blind eyes tell apart (Okabe and Ito's),
// and dash patterns that tell them apart in black and white
struct LineStyle {
  std::string_view colour, dashes;
};
constexpr std::array<LineStyle, kPlottedRuns> kStyles = {{{"#0072b2", ""},
                                                          {"#d55e00", "9,4"},
                                                          {"#009e73", "2,3"},
                                                          {"#cc79a7", "9,3,2,3"},
                                                          {"#e69f00", "14,4"},
                                                          {"#56b4e9", "4,4"},
                                                          {"#000000", "9,3,2,3,2,3"},
                                                          {"#666666", "1,3"}}};

const LineStyle& style_of(const RunRecord& run) {
  return kStyles[static_cast<std::size_t>(run.number - 1) % kStyles.size()];
}

// the runs drawn: the last kPlottedRuns kept
std::vector<const RunRecord*> plotted(const Recording& recording) {
  std::vector<const RunRecord*> runs;
  const std::size_t first =
      recording.runs().size() > kPlottedRuns ? recording.runs().size() - kPlottedRuns : 0;
  for (std::size_t i = first; i < recording.runs().size(); ++i) {
    runs.push_back(&recording.runs()[i]);
  }
  return runs;
}

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// the time axis: its end and the step of its ticks, seconds; at most 8 steps
struct TimeAxis {
  int end, step;
};

TimeAxis time_axis(std::int64_t longest_milliseconds) {
  constexpr std::array kSteps = {1, 2, 5, 10, 20, 30, 60, 120, 300, 600};
  const std::int64_t longest = std::max<std::int64_t>(longest_milliseconds, 10'000);
  for (const int step : kSteps) {
    const std::int64_t steps = (longest + step * 1000 - 1) / (step * 1000);
    if (steps <= 8) return {static_cast<int>(steps) * step, step};
  }
  return {static_cast<int>((longest + 599'999) / 600'000) * 600, 600};
}

// The ticks a line of `run` goes through, in order; `value` gives what it shows at a tick and
// `column` a tick's pixel column. A tick between two of its value is left out, as it lies on the
// line through them. Where a column holds several ticks, only its first, its last, its lowest and
// its highest are kept: the line drawn through them covers the same pixels, and drawing stays
// cheap however long the run.
template <typename Value, typename Column>
std::vector<int> drawn_ticks(const RunRecord& run, Value value, Column column) {
  const int last = run.last_tick();
  std::vector<int> ticks;
  for (int first = 0; first <= last;) {
    int end = first;  // past the column's last tick
    int lowest = first, highest = first;
    while (end <= last && column(end) == column(first)) {
      if (value(end) < value(lowest)) lowest = end;
      if (value(end) > value(highest)) highest = end;
      ++end;
    }
    for (const int tick : {first, std::min(lowest, highest), std::max(lowest, highest), end - 1}) {
      if (ticks.empty() || ticks.back() < tick) ticks.push_back(tick);
    }
    first = end;
  }
  // no tick left that lies on the line through its neighbours at the same value
  std::vector<int> kept;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (i > 0 && i + 1 < ticks.size() && value(ticks[i - 1]) == value(ticks[i]) &&
        value(ticks[i + 1]) == value(ticks[i])) {
      continue;
    }
    kept.push_back(ticks[i]);
  }
  return kept;
}

// the look of the lines of each gas in the other half: thinner than a run's own line, in its
// colour, dashed for the lighter gas and dotted for the heavier
constexpr std::string_view kLighterDashes = "6,2", kHeavierDashes = "1,2";

class Svg {
 public:
  void Line(double x1, double y1, double x2, double y2, std::string_view colour, double width,
            std::string_view dashes = "") {
    out_ += "<line x1=\"" + svg_number(x1) + "\" y1=\"" + svg_number(y1) + "\" x2=\"" +
            svg_number(x2) + "\" y2=\"" + svg_number(y2) + "\" stroke=\"" + std::string(colour) +
            "\" stroke-width=\"" + svg_number(width) + "\"";
    Dashes(dashes);
    out_ += "/>\n";
  }
  void Text(double x, double y, std::string_view anchor, std::string_view text,
            std::string_view extra = "") {
    out_ += "<text x=\"" + svg_number(x) + "\" y=\"" + svg_number(y) +
            "\" font-family=\"sans-serif\" font-size=\"12\" fill=\"#000000\" text-anchor=\"" +
            std::string(anchor) + "\"" + std::string(extra) + ">" + escaped(text) + "</text>\n";
  }
  void Polyline(const std::string& points, const LineStyle& style, double width = 2) {
    out_ += "<polyline fill=\"none\" stroke=\"" + std::string(style.colour) + "\" stroke-width=\"" +
            svg_number(width) + "\"";
    Dashes(style.dashes);
    out_ += " points=\"" + points + "\"/>\n";
  }
  void Raw(std::string_view text) { out_ += text; }
  std::string Take() { return std::move(out_); }

 private:
  void Dashes(std::string_view dashes) {
    if (!dashes.empty()) out_ += " stroke-dasharray=\"" + std::string(dashes) + "\"";
  }
  std::string out_;
};

}  // namespace

std::string plot_description(const Recording& recording, const text::Catalog& catalog) {
  const std::vector<const RunRecord*> runs = plotted(recording);
  if (runs.empty()) return catalog.translate(kNoRuns);
  std::string description;
  for (const RunRecord* run : runs) {
    if (!description.empty()) description += ' ';
    description +=
        text::arg(catalog.translate(kRunSummary),
                  {std::to_string(run->number), std::to_string(run->settings.temperature),
                   particles_name(run->settings.particles, catalog),
                   seconds_to_tenth(tick_milliseconds(run->last_tick()), catalog),
                   std::to_string(run->settings.seed)});
    for (const int threshold : kThresholds) {
      const std::optional<int> tick = run->first_tick_at_or_below(threshold);
      description += ' ';
      description += tick ? text::arg(catalog.translate(kReached),
                                      {std::to_string(threshold),
                                       seconds_to_tenth(tick_milliseconds(*tick), catalog)})
                          : text::arg(catalog.translate(kNotReached), {std::to_string(threshold)});
    }
    if (unequal_masses(run->settings)) {
      description += ' ' + text::arg(catalog.translate(kRunGases),
                                     {run::gas_pair_text(run->settings.red, run->settings.yellow)});
      if (const std::optional<CrossingRatio> ratio = crossing_ratio(*run)) {
        description +=
            ' ' + text::arg(catalog.translate(kRunCrossing),
                            {std::to_string(kCrossingSeconds), decimal(ratio->measured, 2, catalog),
                             decimal(ratio->theory, 2, catalog)});
      }
    }
    if (run->cut) description += ' ' + catalog.translate(kCut);
  }
  return description;
}

namespace {

// the opening tag of a plot's SVG document; `more` adds attributes
std::string opening(std::string_view more = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
         "width=\"" +
         std::to_string(kPlotWidth) + "\" height=\"" + std::to_string(kPlotHeight) +
         "\" viewBox=\"0 0 " + std::to_string(kPlotWidth) + " " + std::to_string(kPlotHeight) +
         "\"" + std::string(more) + ">\n";
}

// the plot's drawing, without its document: the frame (background, grid, axes, labels, the line
// of complete mixing and the legend) and the runs' lines over it
PlotLayers drawing(const Recording& recording, const text::Catalog& catalog) {
  const std::vector<const RunRecord*> runs = plotted(recording);
  std::int64_t longest = 0;
  for (const RunRecord* run : runs) {
    longest = std::max(longest, tick_milliseconds(run->last_tick()));
  }
  const TimeAxis axis = time_axis(longest);
  const auto x_of = [&](std::int64_t milliseconds) {
    return kLeft + kAreaWidth * static_cast<double>(milliseconds) / (axis.end * 1000.0);
  };
  const auto y_of = [](int percent) { return kTop + kAreaHeight * (100 - percent) / 100.0; };
  const double bottom = kTop + kAreaHeight, right = kLeft + kAreaWidth;

  Svg frame, lines;
  frame.Raw("<rect x=\"0\" y=\"0\" width=\"" + std::to_string(kPlotWidth) + "\" height=\"" +
            std::to_string(kPlotHeight) + "\" fill=\"#ffffff\"/>\n");

  // the grid and the share axis, every 20 %
  for (int percent = 0; percent <= 100; percent += 20) {
    frame.Line(kLeft, y_of(percent), right, y_of(percent), "#dddddd", 1);
    frame.Text(kLeft - 6, y_of(percent) + 4, "end", std::to_string(percent));
  }
  // the time axis
  for (int second = 0; second <= axis.end; second += axis.step) {
    const double x = x_of(second * 1000LL);
    frame.Line(x, bottom, x, bottom + 5, "#000000", 1);
    frame.Text(x, bottom + 18, "middle", std::to_string(second));
  }
  frame.Line(kLeft, kTop, kLeft, bottom, "#000000", 1);
  frame.Line(kLeft, bottom, right, bottom, "#000000", 1);
  frame.Text(kLeft + kAreaWidth / 2, bottom + 38, "middle", catalog.translate(kTimeAxis));
  frame.Text(16, kTop + kAreaHeight / 2, "middle", catalog.translate(kShareAxis),
             " transform=\"rotate(-90 16 " + svg_number(kTop + kAreaHeight / 2) + ")\"");
  // complete mixing, named beside the line, outside the runs' way
  frame.Line(kLeft, y_of(50), right, y_of(50), "#777777", 1.5, "6,4");
  frame.Text(kLegendLeft, y_of(50) + 4, "start", catalog.translate(kComplete));

  if (runs.empty()) {
    frame.Text(kLeft + kAreaWidth / 2, kTop + 40, "middle", catalog.translate(kNoRuns));
  }
  // the line through `value`'s ticks of `run`, a percent of `scale` each, a pixel column a tick
  const auto polyline = [&](const RunRecord& run, auto value, int scale) {
    std::string points;
    const auto y = [&](int tick) { return kTop + kAreaHeight * (1 - value(tick) / double(scale)); };
    for (const int tick : drawn_ticks(run, value, [&](int tick) {
           return static_cast<int>(x_of(tick_milliseconds(tick)) - kLeft);
         })) {
      if (!points.empty()) points += ' ';
      points += svg_number(x_of(tick_milliseconds(tick))) + ',' + svg_number(y(tick));
    }
    // a run of one tick is a point: a line of no length shows nothing, so it gets a short one
    if (run.last_tick() == 0) points += ' ' + svg_number(x_of(0) + 1) + ',' + svg_number(y(0));
    return points;
  };
  bool graham = false;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const RunRecord& run = *runs[i];
    lines.Polyline(polyline(
                       run, [&run](int tick) { return run.ticks[std::size_t(tick)].gauge1; }, 100),
                   style_of(run));
    if (unequal_masses(run.settings)) {
      graham = true;
      // each gas's molecules in the other half, percent of the gas
      const gas::Gas lighter = lighter_gas(run.settings);
      for (const std::pair<gas::Gas, std::string_view>& gas_line :
           {std::pair{lighter, kLighterDashes}, std::pair{other(lighter), kHeavierDashes}}) {
        const gas::Gas which = gas_line.first;
        const auto across = [&run, which](int tick) { return run.across(which, tick); };
        lines.Polyline(polyline(run, across, std::max(run.per_gas(), 1)),
                       {style_of(run).colour, gas_line.second}, 1);
      }
    }

    // the legend under the line's name
    const double y = y_of(50) + 30 + 20.0 * static_cast<double>(i);
    frame.Line(kLegendLeft, y, kLegendLeft + 34, y, style_of(run).colour, 2, style_of(run).dashes);
    frame.Text(kLegendLeft + 40, y + 4, "start",
               text::arg(catalog.translate(kRunLegend),
                         {std::to_string(run.number), std::to_string(run.settings.temperature),
                          particles_name(run.settings.particles, catalog)}));
  }
  // what the thin lines of runs of unequal masses are, above the line of complete mixing
  if (graham) {
    const std::pair<std::string_view, text::Translatable> gases[] = {
        {kLighterDashes, kLighterAcross}, {kHeavierDashes, kHeavierAcross}};
    for (std::size_t i = 0; i < std::size(gases); ++i) {
      const double y = kTop + 12 + 36.0 * static_cast<double>(i);
      frame.Line(kLegendLeft, y, kLegendLeft + 34, y, "#000000", 1, gases[i].first);
      frame.Text(kLegendLeft + 40, y + 4, "start", catalog.translate(gases[i].second));
      frame.Text(kLegendLeft, y + 20, "start", catalog.translate(kInOtherHalf));
    }
  }
  return {frame.Take(), lines.Take()};
}

}  // namespace

std::string plot_svg(const Recording& recording, const text::Catalog& catalog) {
  const std::string name = escaped(catalog.translate(kPlotName));
  const PlotLayers layers = drawing(recording, catalog);
  return opening(" role=\"img\" aria-label=\"" + name + "\"") + "<title>" + name +
         "</title>\n<desc>" + escaped(plot_description(recording, catalog)) + "</desc>\n" +
         layers.frame + layers.lines + "</svg>\n";
}

PlotLayers plot_layers(const Recording& recording, const text::Catalog& catalog) {
  PlotLayers layers = drawing(recording, catalog);
  layers.frame = opening() + layers.frame + "</svg>\n";
  layers.lines = opening() + layers.lines + "</svg>\n";
  return layers;
}

}  // namespace measuring
