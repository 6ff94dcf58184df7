#!/usr/bin/env bash
# Sets up, builds and starts one program: zantrel_plus (default) or ZantrelPlus.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-zantrel_plus}"
case "$program" in
  zantrel_plus|ZantrelPlus) ;;
  *) echo "usage: scripts/run.sh [zantrel_plus|ZantrelPlus]" >&2; exit 2 ;;
esac
bash "$root/scripts/build.sh" --target "$program" translations
exec "$root/build/$program"
