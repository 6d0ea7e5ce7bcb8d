#!/usr/bin/env bash
# Installs the Debian 12 packages roomie needs to build, run and test, only those missing.
# As root it runs apt-get; otherwise it prints the exact command to run and stops.
set -euo pipefail

PACKAGES=(
  cmake g++ pkg-config python3
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libopenal-dev
  libbullet-dev libbox2d-dev libsqlite3-dev libstb-dev libkissfft-dev libglm-dev nlohmann-json3-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonttools
  libvorbis-dev zlib1g-dev
  xvfb xauth espeak-ng sox
  clang-14 libclang-rt-14-dev
  emscripten chromium tcl dpkg-dev brotli
)

installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

missing=()
for p in "${PACKAGES[@]}"; do
  installed "$p" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is installed"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: missing packages; install them with:"
  echo "sudo apt-get install -y ${missing[*]}"
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
