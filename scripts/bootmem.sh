#!/usr/bin/env bash
# Measures the boot time and the memory of the windowed game against a bare SDL window in the
# same run (bench/boot_bench.cpp), under a virtual X display of its own and SDL's dummy sound
# driver, so both sides draw with the same renderer and open the same sound device.
# Usage: scripts/bootmem.sh [gearcar_boot_bench options] (release build first: scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/release/bench/gearcar_boot_bench
[ -x "$bench" ] || { echo "build the release preset first (bash scripts/build.sh)" >&2; exit 1; }
if ! command -v Xvfb >/dev/null; then
  echo "Installing the Debian package xvfb"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends xvfb
fi
display=""
for n in $(seq 140 190); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
DISPLAY="$display" SDL_AUDIODRIVER=dummy "$bench" "$@"
