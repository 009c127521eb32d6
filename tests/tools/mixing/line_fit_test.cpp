/*
 * Checks a straight-line fit on points whose intercept, slope and residual can be worked out by
 * hand.
 */
#include "line_fit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LineFit, AnExactLineHasNoResidual) {
  // The points lie on y = 2 + 3x; the last one is 2 + 3 * 5 = 17.
  const mixing::LineFit fit = mixing::fit_line({0, 1, 2, 5}, {2, 5, 8, 17});
  EXPECT_NEAR(fit.intercept, 2, 1e-12);
  EXPECT_NEAR(fit.slope, 3, 1e-12);
  EXPECT_NEAR(fit.rms_residual, 0, 1e-12);
}

// residuals -1/3, 2/3, -1/3 about the flat line at 1/3
TEST(LineFit, ResidualsAreTheRootMeanSquare) {
  const mixing::LineFit fit = mixing::fit_line({0, 1, 2}, {0, 1, 0});
  EXPECT_NEAR(fit.slope, 0, 1e-12);
  EXPECT_NEAR(fit.intercept, 1.0 / 3, 1e-12);
  EXPECT_NEAR(fit.rms_residual, std::sqrt(6.0 / 27), 1e-12);
}

}  // namespace
