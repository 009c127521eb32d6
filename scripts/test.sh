#!/usr/bin/env bash
# Sets everything up, builds the project and runs the whole test suite.
# Usage: scripts/test.sh [cmake preset], default "default"; "sanitize" runs
# the suite under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/setup.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
