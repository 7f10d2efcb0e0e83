#!/usr/bin/env bash
# Fails when a C++ source of the repository does not match .clang-format.
# With --fix, formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror --style=file "${files[@]}" 2>/tmp/quirvale-format.log; then
  grep -E "error:" /tmp/quirvale-format.log | sed -E 's/:[0-9]+:[0-9]+: error:.*//' | sort -u | sed 's/^/not formatted: /' >&2
  echo "Run scripts/check-format.sh --fix to format them." >&2
  exit 1
fi
