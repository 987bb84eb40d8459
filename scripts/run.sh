#!/usr/bin/env bash
# Installs what is needed, builds the game and runs it. Extra arguments go to the game.
# Without a display the game runs headless for a few seconds, so you can still see it boot.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh release
game=build/release/gearcar
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the game headless for 5 seconds instead of opening a window."
  exec "$game" --headless --frames 300 "$@"
fi
exec "$game" "$@"
