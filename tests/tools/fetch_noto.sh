#!/usr/bin/env bash
# When the drawings cannot be fetched, the build says why.
# usage: fetch_noto.sh BUILD_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"

# A stand-in for npm that gives the answer in $1 and writes the archive in $2, if any.
fakeNpm() {
  printf '#!/bin/sh\n%s\n' "$1" >"$scratch/bin/npm"
  chmod +x "$scratch/bin/npm"
}

says() {
  local told
  if told=$(PATH=$scratch/bin:$PATH tools/fetch-noto "$scratch/noto" 2>&1); then
    echo "it fetched, though: $1"
    exit 1
  fi
  [[ $told == *"$1"* ]] || { echo "wanted it to say $1, found: $told"; exit 1; }
}

fakeNpm 'echo "npm ERR! code E404" >&2; echo "npm ERR! 404 Not Found" >&2; exit 1'
says $'npm pack @iconify-json/noto@1.2.9 says: npm ERR! code E404\nnpm ERR! 404 Not Found'
fakeNpm 'echo not the drawings >noto.tgz; echo noto.tgz'
says "noto.tgz has the checksum $(echo not the drawings | sha256sum | cut -d' ' -f1), not 3e918d88"
