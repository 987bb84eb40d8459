#!/usr/bin/env bash
# The monkey soak under the address and undefined-behaviour sanitizers: builds the asan preset and
# plays LEVELS levels (default 100) of random taps, drags and clicks over every screen, checking
# after every scene switch that the live nodes and the event listeners are back at their baselines
# (tools/soak/monkey.py). Every run is recorded, so a crash replays with
# build/asan/gearcar --headless --replay <folder>/run<N>/soak.replay.
# Usage: scripts/soak.sh [levels] [seed]; the report goes to build/asan/soak-report.json.
set -euo pipefail
cd "$(dirname "$0")/.."
levels="${1:-100}"
seed="${2:-1}"
bash scripts/deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan --target gearcar
# Stop at the first finding of either sanitizer, with its stack, so the monkey reports it.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# What system libraries keep for the process's life is left aside, and SDL draws without Mesa's GL
# driver (tests/lsan.supp says why); the asan test preset sets the same.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}"
export SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"
export SDL_FRAMEBUFFER_ACCELERATION="${SDL_FRAMEBUFFER_ACCELERATION:-0}"
python3 tools/soak/monkey.py --game build/asan/gearcar --levels "$levels" --seed "$seed" --record --progress \
  --report build/asan/soak-report.json
