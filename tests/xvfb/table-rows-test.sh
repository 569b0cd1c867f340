#!/usr/bin/env bash
# The high-score table as a player sees it: in the 1024 x 768 window, and full screen
# on a 1280 x 800 screen. A table of the widest numbers and of initials that reach
# below and above the letters, with the row of the run just saved marked, must show
# every row's ink apart from the next (measured on the screenshots by TABLE_ROWS).
# Usage: table-rows-test.sh GAME TABLE_ROWS RESOURCES WORKDIR   (screenshots stay in WORKDIR)
set -euo pipefail
game=$1 rows=$2 resources=$3 work=$4
for tool in Xvfb openbox xdotool xwininfo import; do
  command -v "$tool" >/dev/null || { echo "skipping: $tool is not installed"; exit 77; }
done

rm -rf "$work" && mkdir -p "$work/home" && ln -s "$resources" "$work/resources"
# The player's folders are the test's own.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
cd "$work"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT

# Plays one run to the table on a screen of the given size: starts the X server, the
# window manager and the game (with the options given), ends a run of no points and
# types its initials; leaves $window, $gamepid and the server's pid in $xvfb.
play_to_the_table() { # SCREEN_SIZE GAME_OPTIONS...
  local screen=$1
  shift
  local number=$(( 200 + $$ % 500 ))
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
  export DISPLAY=":$number"
  Xvfb "$DISPLAY" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 & xvfb=$!
  pids+=("$xvfb")
  for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 & pids+=($!)
  sleep 1
  # Seven-figure scores down to 0; initials with tails below the line (typed in lower
  # case) beside capitals with accents above it (Latin-1, as the file keeps them).
  rm -rf saveFiles && mkdir saveFiles
  {
    printf '%s\r\n' 8888888 7777777 666666 55555 4444 333 22 11 1 0
    printf 'gjq\r\n\xc5\xc9\xd6\r\nWMW\r\n@@@\r\nypg\r\n\xc4\xdc\xc9\r\nQJy\r\n\xc2\xca\xce\r\njjj\r\nggg\r\n'
  } > saveFiles/HighScores.txt
  SDL_AUDIODRIVER=dummy "$game" "$@" >game.out 2>game.err & gamepid=$!
  pids+=("$gamepid")
  window=$(timeout 30 xdotool search --sync --name '^Grocerush$' | head -n 1)
  sleep 3
  # A run of no points ends: it still takes the tenth row (equal to the 0 there),
  # under initials with tails.
  # Each key is given time for a frame or two to see it: the console takes typing
  # only once it is open.
  xdotool windowactivate --sync "$window" key grave sleep 0.5 type --delay 80 GAMEOVER
  xdotool sleep 0.3 key Return sleep 0.3 key grave sleep 1
  xdotool type --delay 80 gjy
  xdotool sleep 0.3 key Return sleep 1.5
}

close_the_game() {
  xdotool windowactivate --sync "$window" key alt+F4
  for _ in $(seq 100); do kill -0 "$gamepid" 2>/dev/null || break; sleep 0.1; done
  wait "$gamepid" && status=0 || status=$?
  [ "$status" -eq 0 ] || { echo "the game ended with $status"; cat game.err; exit 1; }
  kill "$xvfb" 2>/dev/null || true
}

size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# The window, on a screen it fits on whole.
play_to_the_table 1280x1024
[ "$(size)" = 1024x768 ] || { echo "the window is $(size), expected 1024x768"; exit 1; }
import -window "$window" window-1024x768.png
"$rows" window-1024x768.png 9
close_the_game

# Full screen on a wide laptop screen: the picture scaled up between bars.
play_to_the_table 1280x800 --fullscreen
[ "$(size)" = 1280x800 ] || { echo "full screen is $(size), expected 1280x800"; exit 1; }
import -window root fullscreen-1280x800.png
"$rows" fullscreen-1280x800.png 9
close_the_game
echo "the ten rows stand apart in the 1024x768 window and full screen at 1280x800"
