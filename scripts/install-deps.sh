#!/usr/bin/env bash
# Installs every Debian 12 package the build, the program and the tests need.
# Safe to run again: packages already present are left alone and apt is not
# touched at all when nothing is missing.
set -euo pipefail

PACKAGES=(
  # tool chain
  build-essential cmake ninja-build pkg-config git
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-5compat-dev
  qt6-multimedia-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qtkeychain-qt6-dev libsecret-1-0 libgl-dev libssl-dev libfontconfig-dev
  # Qt Multimedia's GStreamer back end and the codecs for the sounds
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  # FFmpeg: decoder and container libraries, scaler for benchmarks, the command-line
  # tools (sound generation, ffprobe in the clip tests)
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev ffmpeg
  # fonts with Latin, Cyrillic, Turkish and CJK glyphs
  fonts-dejavu-core fonts-wqy-microhei fontconfig
  # tests, benchmarks and the fuzzers
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils
  # the MQTT client library of the bridge, and the broker its tests run against
  libmosquitto-dev mosquitto mosquitto-clients openssl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
