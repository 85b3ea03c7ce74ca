#!/usr/bin/env bash
# Installs the Debian packages the project needs, in two sets:
#   bash tools/install-deps.sh play   what building and playing the game needs
#   bash tools/install-deps.sh test   that plus the test, benchmark and format tools (the default)
# Safe to run again: packages already present are skipped, so a warm machine
# returns at once without touching the package lists.
set -euo pipefail

# Building the game and running it: compiler, libraries, the fonts it draws its text with.
PLAY_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libstb-dev libglm-dev
  nlohmann-json3-dev libsqlite3-dev libcli11-dev libfontconfig-dev
  fonts-dejavu-core fonts-comfortaa fonts-noto-cjk
)
# The tests, benchmarks and developer tools on top: test frameworks, a virtual display,
# (with the X core fonts SDL's message box draws with there), the man page and metainfo tools
# the install is checked with, the formatter, the compiler cache.
TEST_PACKAGES=(
  "${PLAY_PACKAGES[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  sqlite3 python3 xvfb xfonts-base xdotool help2man appstream clang-format ccache
)
# `make fuzz` on top: clang and its libFuzzer runtime.
FUZZ_PACKAGES=(
  "${TEST_PACKAGES[@]}"
  clang libclang-rt-14-dev
)

case "${1:-test}" in
  play) PACKAGES=("${PLAY_PACKAGES[@]}") ;;
  test) PACKAGES=("${TEST_PACKAGES[@]}") ;;
  fuzz) PACKAGES=("${FUZZ_PACKAGES[@]}") ;;
  --list-play) printf '%s\n' "${PLAY_PACKAGES[@]}"; exit 0 ;;
  --list-test) printf '%s\n' "${TEST_PACKAGES[@]}"; exit 0 ;;
  *)
    echo "usage: bash tools/install-deps.sh [play|test|fuzz]" >&2
    exit 2
    ;;
esac

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "install-deps: need root (or sudo) to install: ${missing[*]}" >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get update -qq; then
  echo "install-deps: 'apt-get update' failed; check the package sources, then run again" >&2
  exit 1
fi
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "install-deps: could not install: ${missing[*]}" >&2
  echo "install-deps: install them by hand with apt-get, then run the command again" >&2
  exit 1
fi
echo "install-deps: done"
