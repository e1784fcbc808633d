#!/usr/bin/env bash
# Installs the Debian packages Quorvil needs, when any is missing:
#   install-deps.sh play   what building and playing the game needs
#   install-deps.sh test   that, and what the tests, the benchmarks, the
#                          snapshots and the Debian package need
# With everything present it does nothing and needs no root. As root it runs
# apt-get, as a user with sudo it runs apt-get through sudo; otherwise it
# says what to run as root and fails.
set -euo pipefail

play=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev
  libgl-dev libglu1-mesa-dev
  fonts-liberation2
)
test=(
  "${play[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  libosmesa6-dev libpng-dev
  xvfb xfonts-base xdotool x11-xserver-utils imagemagick openbox fonts-dejavu-core
  lintian appstream desktop-file-utils dpkg-dev file
)

case "${1:-}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${test[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Missing packages; as root run: apt-get update && ${install[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
