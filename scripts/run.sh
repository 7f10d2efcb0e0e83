#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the shipped program
# database and the demo archive.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec "${BUILD_DIR:-build}/app/quirvale" "$@"
