#!/usr/bin/env bash
# Kills a process that saves in a tight loop many times (default 3000) and checks after each kill
# that the save store opens and every record reads. Usage: scripts/crash-soak.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target gearcar_tests
GEARCAR_KILL_ROUNDS="${1:-3000}" build/debug/tests/gearcar_tests --gtest_filter='SaveStore.SurvivesBeingKilledInTheMiddleOfSaving'
