#!/usr/bin/env bash
# Prints the benchmark table of a build directory: bench/run.sh <builddir>
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v dialog >/dev/null; then "$here/../scripts/install-deps.sh" --bench; fi
exec "$build/bench/quillmar_bench"
