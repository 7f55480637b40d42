#!/usr/bin/env bash
# Runs every benchmark program of a build directory: bench/run.sh <builddir>
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v dialog >/dev/null; then "$here/../scripts/install-deps.sh" --bench; fi
for bench in "$build"/bench/*_bench; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench"
done
