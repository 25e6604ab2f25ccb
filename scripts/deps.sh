#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that building and testing need, only those missing.
# With --fuzz: the clang toolchain for the libFuzzer targets. With --tidy: clang-tidy.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libvterm-dev tmux liblouis-bin liblouis-data liblouis-dev
          speech-dispatcher speech-dispatcher-espeak-ng libspeechd-dev espeak-ng libespeak-ng-dev
          brltty libbrlapi-dev
          cups cups-client cups-daemon libcups2-dev libxml2-utils
          libmecab-dev mecab-ipadic-utf8)
if [ "${1:-}" = "--fuzz" ]; then packages=(clang libclang-rt-14-dev); fi
if [ "${1:-}" = "--tidy" ]; then packages=(clang-tidy); fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
