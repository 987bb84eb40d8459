#!/usr/bin/env bash
# Builds the fuzz targets (the "fuzz" preset: clang with libFuzzer) and runs each for a while:
# a finding or a build that does not compile fails. Usage: scripts/fuzz.sh [seconds per target, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
bash scripts/deps.sh
packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing Debian packages: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$PWD"
export GEARCAR_ASSETS="$root/assets"
for target in config_decoder save_record driver_request replay_file; do
  mkdir -p "$work/$target/corpus"
  log="$work/$target/log"
  if ! (cd "$work/$target" && "$root/build/fuzz/fuzz/gearcar_${target}_fuzz" -max_total_time="$seconds" \
          -print_final_stats=1 corpus >"$log" 2>&1); then
    tail -n 40 "$log"
    echo "fuzz target $target found a fault (the input is kept in the fuzzer's output above)"
    exit 1
  fi
  echo "fuzz target $target: $(grep -m1 -o 'number_of_executed_units: [0-9]*' "$log" || echo 'no count') in ${seconds} s"
done
