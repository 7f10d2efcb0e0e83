#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Safe to run again.
set -euo pipefail
# clang-format checks the formatting of the sources in the test command;
# sqlite3 is the command the README points to for the settings kept in Db90.db;
# poppler-utils reads back the PDFs the printing tests write; qt6-base-private-dev lets the
# grid test switch accessibility on as a screen reader does; the screen-reader walk
# (tests/reader) runs the program on a virtual display (xvfb) with its own D-Bus
# session (dbus-x11) and accessibility bus (at-spi2-core), read through python3-pyatspi.
PKGS=(cmake ninja-build g++ pkg-config clang-format
      qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev qt6-translations-l10n
      libsqlite3-dev sqlite3
      libgtest-dev libgmock-dev libbenchmark-dev
      fonts-dejavu-core
      poppler-utils
      qt6-base-private-dev
      xvfb dbus-x11 at-spi2-core python3-pyatspi)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
