#!/usr/bin/env bash
# Starts the player's program in a real window and plays it with real pointer and key events.
# usage: window.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() { echo "$1"; cat log; grep -sv false "$record"; exit 1; }
# Nothing here is timed: a busy machine only makes it slower.
await() {
  local deadline=$((SECONDS + 180))
  until "$@"; do
    ((SECONDS < deadline)) || fail "waited in vain for: $*"
    sleep 0.2
  done
}
saved() { grep -qs "\"$1\": $2" "$record"; }
# Stage units, in the window's first size.
click() { xdotool mousemove --window "$window" $(($1 * 3 / 2)) $(($2 * 3 / 2)) click 1; }
findWindow() { window=$(xdotool search --onlyvisible --name '^Zirizeva$' 2>/dev/null); }
# Level select is the first to save the balance. No level button lies under this end of the play button.
pressPlay() { saved coinPoint 1000 || { click 162 388 && false; }; }
ended() { ! kill -0 "$game" 2>/dev/null; }

mkdir bin
printf '#!/bin/sh\nprintf %%s "$1" >"%s/opened"\n' "$scratch" >bin/xdg-open
chmod +x bin/xdg-open
record=$scratch/data/zirizeva/room1.json
export PATH=$scratch/bin:$PATH XDG_DATA_HOME=$scratch/data SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>display 2>/dev/null &
started+=($!)
await test -s display
export DISPLAY=:$(<display)

"$build/zirizeva" >log 2>&1 &
game=$!
started+=($game)
# The record is written once the window is there for good; SDL may make it twice.
await test -s "$record"
await findWindow
xdotool windowfocus "$window"
await pressPlay

click 716 36  # The reel.
await saved coinPoint 1025

click 175 182  # Level 1, its walkthrough button, and the offer's.
click 172 28
click 400 334
await saved Walkthrough_1 true
saved coinPoint 1000 || fail "the walkthrough did not cost 25 coins"
await grep -qs '^file:///.*/walkthroughs/level1/index.html$' opened

for _ in "the level" "the game"; do
  xdotool key Escape
  click 312 288
done
await ended
wait "$game" || fail "the game ended with status $?"
! grep -q cannot log || fail "the game complained"
