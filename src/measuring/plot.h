// The mixing plot: the red gas's share of the left half against time, one line per run, written
// once as SVG for both front ends, which show it as it is and save it for a report or a
// worksheet. It keeps to what Qt SVG draws (SVG 1.2 Tiny: presentation attributes, lines,
// polylines and text), which browsers draw alike.
#pragma once

#include <string>

#include "measuring/recording.h"
#include "text/translatable.h"

namespace measuring {

/// Runs the plot draws at most: the last ones kept.
inline constexpr std::size_t kPlottedRuns = 8;
/// The plot's size, pixels.
inline constexpr int kPlotWidth = 660;
inline constexpr int kPlotHeight = 380;

/// What the plot shows, in words, in the catalogue's language: for each run drawn its settings,
/// how long it ran and when the red gas's share of the left half first fell to each threshold.
std::string plot_description(const Recording& recording, const text::Catalog& catalog);

/// The plot of the last kPlottedRuns runs, in the catalogue's language: axes with ticks and
/// labels, a line at 50 % (complete mixing), each run a polyline through its recorded ticks
/// told apart by colour and dash pattern, and a legend; its title and description
/// (plot_description) for assistive technology. A tick between two of the same value is left
/// out, as it lies on the line; where a pixel column holds several ticks (a run longer than the
/// time axis has pixels), only its first, last, lowest and highest are kept, which draw the
/// same pixels.
std::string plot_svg(const Recording& recording, const text::Catalog& catalog);

/// The same plot as two SVG documents of its size, the lines of the runs to be drawn over the
/// frame (everything else), for a front end that redraws the plot as a run grows: the frame,
/// whose texts cost the most to draw, changes only when the time axis steps on, a run is added
/// or the language changes. Neither has a title or a description.
struct PlotLayers {
  std::string frame, lines;
};
PlotLayers plot_layers(const Recording& recording, const text::Catalog& catalog);

}  // namespace measuring
