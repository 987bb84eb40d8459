#!/usr/bin/env bash
# Installs what is needed, builds the debug preset and runs every test through CTest,
# then checks the game's content.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh debug
ctest --preset debug
