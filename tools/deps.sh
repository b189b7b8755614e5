#!/usr/bin/env bash
# Installs the Debian packages Drift needs, only those missing. Sourced by ./run and ./test.
DRIFT_PACKAGES=(cmake ninja-build g++ clang libclang-rt-dev pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsdl2-dev libimgui-dev libstb-dev fonts-dejavu-core libcurl4-openssl-dev libnotify-dev time python3
  desktop-file-utils appstream dpkg-dev)
# What ./test and tools/bench add: an X server without a screen and Mesa's software GL, for the GL tests
# and the window's rows.
DRIFT_TEST_PACKAGES=(xvfb xauth libgl1-mesa-dri)
# What tools/bench adds besides: a window remote, for the window's CPU rows.
DRIFT_BENCH_PACKAGES=(xdotool)

drift_install_deps() {
  local missing=()
  local p
  for p in "${DRIFT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Drift needs these packages. Run:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null
}

drift_build() {
  local preset="$1"
  cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j "$(nproc)"
}
