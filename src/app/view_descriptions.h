// What a screen reader says of the two pictures: plain sentences built from the state.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "gas/model.h"

class ViewDescriptions {
  Q_DECLARE_TR_FUNCTIONS(ViewDescriptions)

 public:
  /// The vessel: whether the partition stands and how many red and yellow particles each half
  /// holds.
  static QString vessel(const gas::SimulationState& state);

  /// The speed distribution: the speed of the largest group of particles, beside the speed under
  /// the drawn curve's peak, the mean speed, and how many particles are too fast for the picture.
  static QString speeds(const gas::SimulationState& state);
};
