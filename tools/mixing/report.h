// The tool's tables, each printed from the runs of every setting.
#pragma once

#include <ostream>
#include <vector>

#include "case_result.h"

namespace mixing {

/// Times to mixing per particle count and temperature: median and quartiles over the runs.
void print_mixing(std::ostream& out, const std::vector<CaseResult>& cases);

/// The mixing times against temperature: a power law against an Arrhenius law.
void print_activation(std::ostream& out, const std::vector<CaseResult>& cases);

/// The settled speeds against the two-dimensional Maxwell law, the drawn curve and the initial
/// sampling shape, with the energy kept over a run.
void print_speeds(std::ostream& out, const std::vector<CaseResult>& cases);

/// A class's measurement: the time to 55 % of each group's seed at each setting, and their
/// median; the runs of every setting are of the same seeds, in order.
void print_class(std::ostream& out, const std::vector<CaseResult>& cases);

/// Far jumps in one tick: how often, how far, and the farthest with its seed.
void print_jumps(std::ostream& out, const std::vector<CaseResult>& cases);

}  // namespace mixing
