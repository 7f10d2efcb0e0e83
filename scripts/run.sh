#!/usr/bin/env bash
# Installs what is missing, builds the program and its data files (the program database,
# the demo archive and the help book) and starts it. Tests and benchmarks are left to
# test.sh, so the first start waits only for what the program needs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh quirvale
exec "${BUILD_DIR:-build}/app/quirvale" "$@"
