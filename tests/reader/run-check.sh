#!/usr/bin/env bash
# Walks the program's windows as a screen reader does, in a private D-Bus session so that
# nothing of the machine's own desktop is reached: walk.py starts a virtual display, the
# accessibility bus and the program. usage: run-check.sh PROGRAM BUILD_DIR [--dump] [--write-table]
set -euo pipefail
# Python leaves no compiled files in the source tree.
export PYTHONDONTWRITEBYTECODE=1
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/walk.py" "$@"
