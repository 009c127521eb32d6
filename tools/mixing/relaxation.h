// The relaxation time of the mixing: how fast the mean of gauge 1 over many
// runs falls towards 50 %.
#pragma once

#include <optional>
#include <vector>

namespace mixing {

/// The excess of gauge 1 over 50 points decays as exp(-t / tau) once the slowest mode of the
/// diffusion is left. Fits ln(share - 50) against model time by least squares over the ticks
/// where the excess lies between 5 and 30 points (the start, before the gases have met, and the
/// noisy tail are left out) and returns tau, in units of model time. mean_shares[k] is the mean
/// share after tick k + 1. Empty when fewer than two ticks qualify or the excess does not fall.
std::optional<double> relaxation_time(const std::vector<double>& mean_shares, double time_step);

}  // namespace mixing
