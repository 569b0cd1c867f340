#!/usr/bin/env bash
# A game program started far from its data, which sits in a folder with capitals and a
# space in its name (the game lower-cases its own picture names, never the folder's):
# chosen by --data-dir and by the environment, it starts, loads every screen and level
# without an error, and ends cleanly when asked to.
# Usage: data-elsewhere-test.sh GAME RESOURCES WORKDIR
set -euo pipefail
game=$1 resources=$2 work=$3
rm -rf "$work" && mkdir -p "$work/Game Data/My Copy" "$work/empty" "$work/home"
ln -s "$resources" "$work/Game Data/My Copy/resources"
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config XDG_CACHE_HOME=$work/home/cache
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset GROCERUSH_DATA_DIR
cd "$work/empty"

check() {
  # SDL turns the interrupt into the window's quit message, so a healthy game ends with 0.
  set +e
  timeout --preserve-status -s INT -k 10 6 "$@" >"$work/out" 2>"$work/err"
  code=$?
  set -e
  if [ "$code" -ne 0 ] || grep -q "Error" "$work/err"; then
    echo "FAIL: '$*' ended with $code"; cat "$work/err"; exit 1
  fi
}
check "$game" --data-dir "$work/Game Data/My Copy"
GROCERUSH_DATA_DIR="$work/Game Data/My Copy" check "$game" --window
echo "started from elsewhere with the data in '$work/Game Data/My Copy', and ended cleanly"
