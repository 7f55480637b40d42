#!/usr/bin/env bash
# Runs the benchmarks of a build directory: bench/run.sh <builddir>
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v dialog >/dev/null; then "$here/../scripts/install-deps.sh" --bench; fi
cmake --build "$build" --target first_frame_bench >/dev/null
"$build/bench/first_frame_bench"
