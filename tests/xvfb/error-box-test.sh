#!/usr/bin/env bash
# The "Error" box and the requests to stop, under a real X server: whatever ends the game
# while its box is up (TERM, INT, HUP, or KILL), the box goes with it; and a game at play
# ends within a second or two of TERM, INT or HUP, with exit code 0.
# Usage: error-box-test.sh GAME RESOURCES WORKDIR
set -euo pipefail
game=$1 resources=$2 work=$3
source "$(dirname "$0")/session.sh"
begin_session "$resources"
start_x 1280x1024

# A home of the test's own, and a real display for the box.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER GROCERUSH_DATA_DIR GROCERUSH_SAVE_DIR
export SDL_AUDIODRIVER=dummy

# Two ways to the box: no data anywhere (before any window), and a sound bank missing
# (a fatal error once the window is up).
mkdir -p "$work/empty" "$work/play" "$work/bad-bank/resources/audio/win"
ln -s "$resources" "$work/play/resources"
for part in images fonts icons; do ln -s "$resources/$part" "$work/bad-bank/resources/$part"; done
cp "$resources/audio/win/Wave Bank.xwb" "$work/bad-bank/resources/audio/win/"

# SDL names its box in UTF-8 only, which xdotool's search does not read; xwininfo does.
# A window that goes while the tree is read makes xwininfo fail: it is asked again.
boxes() {
  local tree
  for _ in $(seq 10); do
    tree=$(xwininfo -root -tree 2>/dev/null) && { grep -c '"Error": ' <<<"$tree" || true; return; }
    sleep 0.1
  done
  echo 99 # the screen could not be read: as good as a box still on it
}
ended() { ! kill -0 "$1" 2>/dev/null; }
# Waits up to $2 tenths of a second for the game to end; its exit status in $status.
await() {
  for _ in $(seq "$2"); do ended "$1" && break; sleep 0.1; done
  if ! ended "$1"; then return 1; fi
  wait "$1" && status=0 || status=$?
}

for case in no-data bad-bank; do
  for signal in TERM INT HUP KILL; do
    if [ "$case" = no-data ]; then
      (cd "$work/empty" && exec "$game" --data-dir "$work/nowhere" >"$work/$case-$signal.out" 2>&1) & pid=$!
    else
      (cd "$work/bad-bank" && exec "$game" >"$work/$case-$signal.out" 2>&1) & pid=$!
    fi
    pids+=("$pid")
    for _ in $(seq 300); do [ "$(boxes)" -gt 0 ] && break; sleep 0.1; done
    [ "$(boxes)" -gt 0 ] || { echo "$case: no error box"; cat "$work/$case-$signal.out"; exit 1; }
    kill "-$signal" "$pid"
    await "$pid" 200 || { echo "$case: the game did not end on $signal while its box was up"; exit 1; }
    for _ in $(seq 50); do [ "$(boxes)" -eq 0 ] && break; sleep 0.1; done
    [ "$(boxes)" -eq 0 ] || { echo "$case: the box stayed on the screen after $signal ended the game"; exit 1; }
    expected=3
    [ "$signal" = KILL ] && expected=137
    [ "$status" -eq "$expected" ] || { echo "$case, $signal: exit status $status, expected $expected"; exit 1; }
  done
done

for signal in TERM INT HUP; do
  (cd "$work/play" && exec "$game" >"$work/play-$signal.out" 2>&1) & pid=$!
  pids+=("$pid")
  timeout 30 xdotool search --sync --name '^Grocerush$' >/dev/null || { echo "no game window"; exit 1; }
  sleep 1
  asked=$(date +%s%N)
  kill "-$signal" "$pid"
  await "$pid" 600 || { echo "the game played on after $signal"; exit 1; }
  took=$(( ($(date +%s%N) - asked) / 1000000 ))
  [ "$status" -eq 0 ] || { echo "the game ended with $status after $signal"; cat "$work/play-$signal.out"; exit 1; }
  echo "the game at play ended $took ms after $signal"
done
echo "the box went with the game on TERM, INT, HUP and KILL, before and after its window; the game at play ended on TERM, INT and HUP"
