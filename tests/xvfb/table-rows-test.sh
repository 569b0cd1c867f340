#!/usr/bin/env bash
# The high-score table as a player sees it: in the 1024 x 768 window, and full screen
# on a 1280 x 800 screen. A table of the widest numbers and of initials that reach
# below and above the letters, with the row of the run just saved marked, must show
# every row's ink apart from the next (measured on the screenshots by TABLE_ROWS).
# Usage: table-rows-test.sh GAME TABLE_ROWS RESOURCES WORKDIR   (screenshots stay in WORKDIR)
set -euo pipefail
game=$1 rows=$2 resources=$3 work=$4
source "$(dirname "$0")/session.sh"
begin_session "$resources"
cd "$work"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER

# Plays one run to the table on a screen of the given size, with the game's options:
# a run of no points ends, which still takes the tenth row (equal to the 0 there),
# under initials with tails.
play_to_the_table() { # SCREEN_SIZE GAME_OPTIONS...
  start_x "$1"
  shift
  # Seven-figure scores down to 0; initials with tails below the line (typed in lower
  # case) beside capitals with accents above it (Latin-1, as the file keeps them).
  rm -rf saveFiles && mkdir saveFiles
  {
    printf '%s\r\n' 8888888 7777777 666666 55555 4444 333 22 11 1 0
    printf 'gjq\r\n\xc5\xc9\xd6\r\nWMW\r\n@@@\r\nypg\r\n\xc4\xdc\xc9\r\nQJy\r\n\xc2\xca\xce\r\njjj\r\nggg\r\n'
  } > saveFiles/HighScores.txt
  SDL_AUDIODRIVER=dummy "$game" "$@" >game.out 2>game.err & gamepid=$!
  pids+=("$gamepid")
  find_window "at start"
  wait_drawn "at start"
  # Each key is given time for a frame to see it: the console takes typing only once
  # it is open.
  on_window xdotool windowactivate --sync {} key grave sleep 1 type --delay 100 GAMEOVER
  xdotool sleep 0.5 key Return sleep 0.5 key grave sleep 1 type --delay 100 gjy
  xdotool sleep 0.5 key Return sleep 2
}

close_the_game() {
  on_window xdotool windowactivate --sync {} key alt+F4
  for _ in $(seq 300); do kill -0 "$gamepid" 2>/dev/null || break; sleep 0.1; done
  wait "$gamepid" && status=0 || status=$?
  [ "$status" -eq 0 ] || { echo "the game ended with $status"; cat game.err; exit 1; }
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}

# The window, on a screen it fits on whole.
play_to_the_table 1280x1024
expect_size 1024x768 "in a window"
on_window import -window {} window-1024x768.png
"$rows" window-1024x768.png 9
close_the_game

# Full screen on a wide laptop screen: the picture scaled up between bars.
play_to_the_table 1280x800 --fullscreen
expect_size 1280x800 "full screen"
import -window root fullscreen-1280x800.png
"$rows" fullscreen-1280x800.png 9
close_the_game
echo "the ten rows stand apart in the 1024x768 window and full screen at 1280x800"
