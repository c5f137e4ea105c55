#!/usr/bin/env bash
# The driver's own promises: its exit codes and messages, checks that can fail, and repeatable pictures.
set -u
playtest=$1/playtest
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

check() {
  local output status
  output=$(printf 'level 1\n%b\n' "$2" | "$playtest" - 2>&1)
  status=$?
  [ $status = "$1" ] && [[ $output == *"$3"* ]] && return
  echo "'$2' gave $status: $output"
  failures=$((failures + 1))
}

check 0 'look' 'click12 frame 1'
check 0 'try itm7\nexpect hidden nothing\nexpect flag itmtaken7 0' ''
check 1 'expect scene img2' '-:2: wanted scene img2, found "img1" (screen game, scene img1)'
check 1 'expect flag hti5 0' 'no such flag'
check 1 'expect covered click12' 'reaches it'
check 1 'tap leftbtn' 'found it hidden'
check 1 'tap click12\ntap itm7' 'no press reaches it'
check 1 'back\ntap yes_btn\nexpect finished' 'wanted finished'
check 2 'tap click12 twice' 'wanted a number'
check 2 'dance' 'wanted a command'

for run in a b; do check 0 "wander 60\nshot $scratch/$run.png 400x240" ''; done
cmp "$scratch/a.png" "$scratch/b.png" || failures=$((failures + 1))

# A walkthrough page stores each picture once, however often it shows it, and keeps no older pictures.
page=$scratch/page
mkdir -p "$page" && touch "$page/7.jpg"
printf 'level 1\n## Look around.\ntap rightbtn\ntap leftbtn\ntap click12\ntap closebtn\n## Back.\ntap rightbtn\ntap leftbtn\n' >"$scratch/look.play"
"$playtest" --page "$page" "$scratch/look.play" || failures=$((failures + 1))
shown=$(grep -o 'href="[^"]*"' "$page/index.html" | sort | uniq -c | sort -rn)
stored=$(ls "$page" | grep -v index.html)
[ "$(echo "$shown" | head -1 | awk '{ print $1 }')" -gt 1 ] || { echo "no picture is shown twice: $shown"; failures=$((failures + 1)); }
[ "$(echo "$shown" | awk '{ print $2 }' | tr -d '"' | sed 's/href=//' | sort)" = "$(echo "$stored" | sort)" ] ||
  { echo "stored $stored for $shown"; failures=$((failures + 1)); }
[ "$(md5sum "$page"/*.webp | cut -c1-32 | sort | uniq -d)" = "" ] || { echo "a picture is stored twice"; failures=$((failures + 1)); }
[ $failures = 0 ]
