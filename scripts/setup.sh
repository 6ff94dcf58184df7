#!/usr/bin/env bash
# Installs what building and testing need, from Debian packages only.
# Installs only what is missing; safe to run again.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qtbase5-dev qtbase5-dev-tools qtmultimedia5-dev libqt5multimedia5-plugins
  libqt5svg5-dev qttools5-dev qttools5-dev-tools qt5-image-formats-plugins
  qttranslations5-l10n libopencv-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libglib2.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-libav gstreamer1.0-x gstreamer1.0-tools
  ffmpeg xvfb xauth
  # Cyrillic, and Japanese, Korean and Chinese glyphs for those languages.
  fonts-dejavu-core fonts-noto-cjk
)

# One query for all of them: this runs before every start of the program.
declare -A installed=()
while IFS=: read -r name status; do
  # The second letter of the abbreviated status is the package's state.
  if [ "${status:1:1}" = i ]; then
    installed[$name]=1
  fi
done < <(dpkg-query -W -f='${Package}:${db:Status-Abbrev}\n' "${PACKAGES[@]}" 2>/dev/null || true)

missing=()
for p in "${PACKAGES[@]}"; do
  if [ -z "${installed[$p]:-}" ]; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
