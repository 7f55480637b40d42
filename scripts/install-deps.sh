#!/usr/bin/env bash
# Installs the Debian packages that building and testing Quillmar need, when any is missing.
set -euo pipefail
packages=(cmake ninja-build pkg-config g++ libncurses-dev libvterm-dev googletest libgtest-dev
          libbenchmark-dev python3-pcbasic)
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang libclang-rt-14-dev); fi
if [ "${1:-}" = "--bench" ]; then packages+=(dialog); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root: apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
