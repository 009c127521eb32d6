// Numbers as plain text for the tool's tables.
#pragma once

#include <string>

#include "measuring/quartiles.h"

namespace mixing {

using measuring::quartiles;
using measuring::Quartiles;

/// `value` with `decimals` digits after the point.
std::string fixed(double value, int decimals);

/// "median [lower-upper]", each with `decimals` digits after the point.
std::string quartile_text(const Quartiles& q, int decimals);

}  // namespace mixing
