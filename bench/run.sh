#!/usr/bin/env bash
# Runs every benchmark program of the build directory given as the first argument.
set -euo pipefail
build=${1:-build}
for bench in "$build"/bench/*_bench; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench"
done
