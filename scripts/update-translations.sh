#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts of the program's sources:
# new texts come in unfinished, texts gone from the sources go out.
# usage: update-translations.sh [folder holding the .ts files]
# LUPDATE names the lupdate program; KEEP_OBSOLETE=1 keeps vanished texts
# (marked so) instead of dropping them, for the completeness test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
ts_dir="${1:-$root/translations}"
lupdate="${LUPDATE:-lupdate}"
obsolete=(-no-obsolete)
if [ "${KEEP_OBSOLETE:-0}" = 1 ]; then
  obsolete=()
fi
shopt -s nullglob
ts=("$ts_dir"/*.ts)
if [ ${#ts[@]} -eq 0 ]; then
  echo "no .ts files in $ts_dir" >&2
  exit 1
fi
cd "$root"
"$lupdate" -silent -locations none -no-ui-lines "${obsolete[@]}" -I . \
  app capture gallery platform preview -ts "${ts[@]}"
