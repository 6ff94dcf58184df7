#!/usr/bin/env bash
# Runs one test program headless with a private HOME and private XDG folders,
# so no test can read or write the real user's settings, documents or data.
# usage: harness.sh <output-folder> <test-program> [args...]
set -u
out="$1"; shift
rm -rf "$out"; mkdir -p "$out"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/zantrel-test.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT

export HOME="$tmp/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$tmp/runtime"
export XDG_DOCUMENTS_DIR="$HOME/Documents"
export XDG_PICTURES_DIR="$HOME/Pictures"
export XDG_VIDEOS_DIR="$HOME/Videos"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

export QT_QPA_PLATFORM=offscreen
export OPENCV_LOG_LEVEL=ERROR
export QT_GSTREAMER_PLAYBIN_AUDIOSINK=fakesink
export ZANTREL_TEST_OUTPUT="$out"
# Tests see fixture trees only, never this machine's devices, unless they ask.
unset SYSFS_PATH

cd "$tmp"
"$@"
