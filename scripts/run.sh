#!/usr/bin/env bash
# Starts one program: zantrel_plus (default) or ZantrelPlus, from build/.
# The first run sets the machine up and builds it; later runs check the
# packages (one quick query) and build again only when a file the program is
# made from changed since the last build, so an unchanged program starts at once.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-zantrel_plus}"
case "$program" in
  zantrel_plus|ZantrelPlus) ;;
  *) echo "usage: scripts/run.sh [zantrel_plus|ZantrelPlus]" >&2; exit 2 ;;
esac
build="$root/build"
stamp="$build/.run-$program.built"

bash "$root/scripts/setup.sh"

changed() {
  [ -x "$build/$program" ] && [ -f "$stamp" ] && [ -f "$build/CMakeCache.txt" ] || return 0
  [ -n "$(find "$root/CMakeLists.txt" "$root/cmake" "$root/app" "$root/capture" "$root/gallery" \
             "$root/platform" "$root/preview" "$root/resources" "$root/translations" \
             -newer "$stamp" -print -quit)" ]
}

if changed; then
  # Taken before the build: a file saved while it runs counts as changed.
  mkdir -p "$build"
  touch "$stamp.new"
  bash "$root/scripts/build.sh" --target "$program" translations
  mv -f "$stamp.new" "$stamp"
fi
exec "$build/$program"
