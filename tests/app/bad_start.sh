#!/usr/bin/env bash
# The program says in one line why it cannot start.
# usage: bad_start.sh BUILD_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses() {
  local told
  if told=$(timeout 120 "$1" 2>&1); then echo "it started, though: $2"; exit 1; fi
  [[ $told == zirizeva:*"$2"* && $told != *$'\n'* ]] || { echo "wanted one line about $2, found: $told"; exit 1; }
}

refuses "$1/zirizeva" "no display"
cp "$1/zirizeva" "$scratch"
refuses "$scratch/zirizeva" "content/shell"
mkdir "$scratch/content"
head -c 100000 "$1/content/shell" >"$scratch/content/shell"
refuses "$scratch/zirizeva" "content/shell"
