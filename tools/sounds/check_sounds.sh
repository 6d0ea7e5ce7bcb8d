#!/bin/sh
# Checks the generated sounds: the generator's own measurements (peak, RMS, length, loop
# seams), then sox's figures for every file as a second opinion.
# usage: check_sounds.sh GENERATOR SOUNDS_DIR
set -eu
gen=$1
dir=$2

status=0
"$gen" --check "$dir" || status=$?

if command -v sox >/dev/null 2>&1; then
  echo
  echo "sox second opinion:       len s  peak dB  rms dB"
  find "$dir" -name '*.wav' -o -name '*.ogg' | sort | while read -r f; do
    sox "$f" -n stat 2>&1 | awk -v name="${f#"$dir"/}" '
      /^Length \(seconds\)/ { len = $3 }
      /^Maximum amplitude/  { max = $3 }
      /^Minimum amplitude/  { min = -$3 }
      /^RMS +amplitude/     { rms = $3 }
      END {
        peak = (max > min) ? max : min
        printf "%-24s %7.2f %8.2f %7.2f\n", name, len, 20 * log(peak) / log(10), 20 * log(rms) / log(10)
      }'
  done
else
  echo "sox not found: skipping the second opinion"
fi
exit $status
