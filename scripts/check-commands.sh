#!/usr/bin/env bash
# Checks the README's commands as a new user meets them: a fresh clone of
# this checkout's HEAD, with no build/ folder, then for each program
# `scripts/run.sh <program>` under Xvfb. The main window must come up and,
# closed as the title bar's close button does, the program must end in order
# (exit status 0 on its own, its settings written, no thread or timer left
# behind). A second run must start without building again. Then the
# translations command, which must find every .ts file up to date. Prints
# one line per check and a count.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# Starting the program takes as long as the first build: the limits only
# keep a hang from lasting for ever.
first_limit="${FIRST_RUN_LIMIT:-3600}"
later_limit="${LATER_RUN_LIMIT:-120}"

# Xvfb comes with the program's own set-up; the window is found and closed
# through a few lines of Python over libX11.
bash "$root/scripts/setup.sh"
if ! command -v python3 >/dev/null; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -q && $SUDO apt-get install -y -q --no-install-recommends python3
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/zantrel-run.XXXXXX")"
xvfb=""
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
git clone -q --no-hardlinks "$root" "$work/clone"
clone="$work/clone"

# A private home, as a new user's: the check reads nothing of the real one.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
export QT_GSTREAMER_PLAYBIN_AUDIOSINK=fakesink
unset QT_QPA_PLATFORM

# A display of its own, as a desktop gives, on the first free number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

passed=0
failed=0

# run <program> <log> <limit>: starts the run command, closes the window once
# it shows; fails when no window comes, or the program does not end in order.
run() {
  local program="$1" log="$2" limit="$3" pid window status started
  started=$(date +%s%N)
  bash "$clone/scripts/run.sh" "$program" >"$log" 2>&1 &
  pid=$!
  # The run command execs the program: its window carries the same process id.
  if ! window=$(python3 "$root/scripts/xwindow.py" wait "$pid" "$limit"); then
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
    echo "no main window came up" >>"$log"
    return 1
  fi
  local ms=$((($(date +%s%N) - started) / 1000000))
  printf 'window after %d.%03d s\n' $((ms / 1000)) $((ms % 1000)) >>"$log"
  python3 "$root/scripts/xwindow.py" close "$window"
  # A closed window ends the program within the limit, or it is a hang.
  local waited=0
  while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt "$later_limit" ]; do
    sleep 1
    waited=$((waited + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid" 2>/dev/null || true
    echo "still running ${later_limit} s after its window was closed" >>"$log"
  fi
  status=0
  wait "$pid" || status=$?
  echo "exit status $status" >>"$log"
  [ "$status" -eq 0 ]
}

check() {
  local program="$1" settings stamp binary before after
  local out="$work/$program"
  mkdir -p "$out"
  binary="$clone/build/$program"
  stamp="$clone/build/.run-$program.built"
  local why=""
  if ! run "$program" "$out/first.log" "$first_limit"; then
    why="first run"
  elif [ ! -x "$binary" ] || [ ! -f "$stamp" ]; then
    why="first run left no program or no build stamp"
  fi
  if [ -z "$why" ]; then
    # The settings are written by the window's own close handling; threads
    # or timers left behind at exit are named by Qt.
    settings=$(find "$XDG_CONFIG_HOME" -name Settings.conf -newer "$binary" | head -n 1)
    if [ -z "$settings" ]; then
      why="did not end in order: no settings were written at close"
    elif grep -E 'QThread: Destroyed|Timers cannot|QObject::~QObject|QWaitCondition' "$out/first.log"; then
      why="did not end in order: see the lines above"
    fi
  fi
  if [ -z "$why" ]; then
    before=$(stat -c %Y.%y "$binary" "$stamp")
    if ! run "$program" "$out/second.log" "$later_limit"; then
      why="second run"
    else
      after=$(stat -c %Y.%y "$binary" "$stamp")
      if [ "$before" != "$after" ] || grep -qE 'Building|Linking|Built target|Configuring|Installing' "$out/second.log"; then
        why="second run built again"
      fi
    fi
  fi
  if [ -z "$why" ]; then
    passed=$((passed + 1))
    echo "run command, $program: window came up, ended in order, second run built nothing ($(grep -h 'window after' "$out/second.log"))"
  else
    failed=$((failed + 1))
    echo "run command, $program: FAILED: $why"
    for log in "$out"/*.log; do
      echo "--- $(basename "$log") (last lines)"
      tail -n 40 "$log"
    done
  fi
  # The next program starts with no settings of this one's.
  rm -rf "$XDG_CONFIG_HOME"/* "$XDG_DATA_HOME"/*
}

for program in zantrel_plus ZantrelPlus; do
  check "$program"
done

# The clone's build/ is configured by now, as the README's command expects.
if ! (cd "$clone" && cmake --build build --target update_translations) >"$work/translations.log" 2>&1; then
  failed=$((failed + 1))
  echo "translations command: FAILED"
  tail -n 40 "$work/translations.log"
elif [ -n "$(git -C "$clone" status --porcelain -- translations)" ]; then
  failed=$((failed + 1))
  echo "translations command: FAILED: these files were not up to date with the sources:"
  git -C "$clone" status --porcelain -- translations
  git -C "$clone" diff --stat -- translations
else
  passed=$((passed + 1))
  echo "translations command: every .ts file up to date"
fi

echo "README commands: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
