#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program.
# Idempotent: does nothing when everything is already there.
set -euo pipefail
PKGS=(cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev libx11-dev libqt6sql6-sqlite qt6-translations-l10n
      libsqlite3-dev sqlite3 libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation2 fonts-liberation xvfb xauth poppler-utils)
missing=()
for p in "${PKGS[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
