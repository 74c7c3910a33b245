#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when some are missing.
# Sourced by run.sh and test.sh; a second run finds everything and touches no network.
set -euo pipefail

SORVANI_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-webengine-dev qt6-multimedia-dev qt6-positioning-dev libgl-dev
  # QtKeychain loads libsecret at run time to reach the desktop's Secret Service.
  qtkeychain-qt6-dev libsecret-1-0
  nlohmann-json3-dev libpugixml-dev libsqlite3-dev zlib1g-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei fonts-font-awesome
)

sorvani_missing_packages() {
  local p missing=()
  for p in "${SORVANI_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

sorvani_install_deps() {
  local missing
  missing=$(sorvani_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    echo "Installing: $missing"
    sudo apt-get update -qq
    # shellcheck disable=SC2086
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
  else
    echo "These packages are missing; install them as root, then run again:" >&2
    echo "  apt-get install $missing" >&2
    return 1
  fi
}

# sorvani_build DIR [CMAKE_OPTION...] [-- TARGET...]: configures (options given here
# win over the defaults and over an earlier configuration) and builds.
sorvani_build() {
  local dir=${1:-build}
  shift || true
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  targets=("$@")
  if [ ! -f "$dir/build.ninja" ] || [ ${#options[@]} -gt 0 ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" > /dev/null
  fi
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$dir" --parallel "$(nproc)" --target "${targets[@]}"
  else
    cmake --build "$dir" --parallel "$(nproc)"
  fi
}
