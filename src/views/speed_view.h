// The histogram of particle speeds with the theoretical speed curve over it.
#pragma once

#include <QImage>

#include "gas/model.h"

namespace views {

/// Width of the speed picture, pixels.
inline constexpr int kSpeedWidth = 140;
/// Height of the speed picture, pixels; row kSpeedHeight, just below it, is the base line of the
/// bars and the curve.
inline constexpr int kSpeedHeight = 110;

/// Composes the speed picture (140 x 110 pixels): a clBtnFace field with a black frame, for each
/// of the 23 bins of 10 speed units a red bar 5 pixels wide whose height is 500 pixels times the
/// bin's share of n_particles (counts capped at 21), and over it the black curve
/// 0.2 i^2 (0.35 T)^-1.5 exp(-0.001 i^2 / (0.35 T)) through the columns i. Speeds above 225 show
/// in no bar; points of the curve that are not finite ints are skipped. Needs a QGuiApplication.
QImage speed_view(const gas::SimulationState& state);

/// The speed under the highest point of the curve drawn at `temperature`, read on the bars'
/// axis of 10 speed units to 6 columns (pixels per unit of model time).
double curve_peak_speed(double temperature);

}  // namespace views
