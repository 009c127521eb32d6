/*
 * Formats each number in a stream of its own, so one call's precision cannot affect another;
 * quartile_text joins three such results.
 */
#include "text.h"

#include <iomanip>
#include <sstream>

namespace mixing {

std::string fixed(double value, int decimals) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(decimals) << value;
  return out.str();
}

std::string quartile_text(const Quartiles& q, int decimals) {
  return fixed(q.median, decimals) + " [" + fixed(q.lower, decimals) + "-" +
         fixed(q.upper, decimals) + "]";
}

}  // namespace mixing
