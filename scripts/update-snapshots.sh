#!/usr/bin/env bash
# Writes the stored window tours (tests/tours/snapshots) again from the program as it is
# now, after a deliberate change to what a window shows: review `git diff tests/tours`
# before committing. Names given are passed to ctest as a pattern (e.g. SpyTour).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen QV_UPDATE_SNAPSHOTS=1
pattern=${1:-Tour}
ctest --test-dir "${BUILD_DIR:-build}" -L tour -R "$pattern" --output-on-failure --parallel "${JOBS:-$(nproc)}"
git status --short tests/tours/snapshots
