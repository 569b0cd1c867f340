#!/usr/bin/env bash
# A handheld's screen: the real program full screen on a 1280x800 X screen. The picture
# keeps its shape between bars, and the smallest words the player must read (the
# objectives page's prompts and labels, the "Paused" box's offers, the Options screen's
# rows and footer) are at least 9 pixels tall on the screen, measured on screenshots.
# The objectives page's screenshot must look like the one kept (last looked at).
# Usage: handheld-test.sh GAME RESOURCES WORKDIR TEXT_HEIGHTS KEPT_PICTURE
#        (screenshots stay in WORKDIR)
set -euo pipefail
game=$1 resources=$2 work=$3 heights=$4 kept=$5
source "$(dirname "$0")/session.sh"
for tool in convert compare; do
  command -v "$tool" >/dev/null || { echo "skipping: $tool is not installed"; exit 77; }
done
begin_session "$resources"
shoot() { sleep 0.5; import -window root "$work/$1.png"; }
start_x 1280x800

cd "$work"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
SDL_AUDIODRIVER=dummy "$game" --fullscreen >game.out 2>game.err & gamepid=$!
pids+=("$gamepid")
find_window "at start"
wait_drawn "at start"
expect_size 1280x800 "started with --fullscreen"

# A key held for half a second, for a frame to see it on a busy machine.
press() { on_window xdotool windowactivate --sync {} keydown "$1" sleep 0.5 keyup "$1"; sleep 1; }
failed=0
# Each box (NAME X Y W H, in the game's 1024 x 768) must hold ink at least 9 pixels tall;
# a box holds words alone (or a key cap's inside), and its tallest mark is a capital or
# a tall letter.
check_heights() {
  local shot=$1
  shift
  while read -r name height; do
    echo "$shot: $name $height px"
    if ((height < 9)); then echo "FAIL: $shot: $name is $height pixels tall, under 9"; failed=1; fi
  done < <("$heights" "$work/$shot.png" "$@")
}
# The bars: the picture, 1067 pixels wide at 800 tall, leaves 106 dark columns each side.
bars_are_dark() {
  for x in 0 100 1179 1279; do
    local colour
    colour=$(convert "$work/$1.png" -format "%[fx:int(255*max(max(p{$x,400}.r,p{$x,400}.g),p{$x,400}.b))]" info:)
    ((colour < 64)) || { echo "FAIL: $1: column $x is not a dark bar (brightest channel $colour)"; failed=1; }
  done
}
# Whether the screenshot shows the objectives page: its header's red at (500, 125) of
# the game's picture, which the title menu has nowhere there.
shows_objectives() {
  local rgb
  rgb=$(convert "$work/$1.png" -format "%[fx:int(255*p{627,130}.r)] %[fx:int(255*p{627,130}.g)] %[fx:int(255*p{627,130}.b)]" info:)
  read -r r g b <<<"$rgb"
  ((r > 180 && g < 100 && b < 110))
}

# Enter chooses Start once the title menu takes keys (its intro may still play).
for try in $(seq 20); do
  press Return
  shoot objectives-keyboard
  shows_objectives objectives-keyboard && break
  ((try < 20)) || { echo "FAIL: Enter never left the title menu for Level 1"; exit 1; }
done
bars_are_dark objectives-keyboard
difference=$({ compare -metric RMSE "$work/objectives-keyboard.png" "$kept" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p')
awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.01) }' \
  || { echo "FAIL: the objectives page at 1280x800 is not the picture kept (difference ${difference:-unknown})"; failed=1; }
check_heights objectives-keyboard see-again 300 543 110 26 item-label 280 300 45 22 body 226 200 250 24 \
  start-words 585 545 48 24
press Home
shoot pause-box-keyboard
check_heights pause-box-keyboard leave-words 505 425 90 24 options-word 690 425 56 24 home-legend 290 430 42 13
press Return
shoot options
check_heights options row 148 452 75 30 footer-word 350 726 55 26 enter-legend 520 611 44 13
press Escape
on_window xdotool windowactivate --sync {} key alt+F4
for _ in $(seq 300); do kill -0 "$gamepid" 2>/dev/null || break; sleep 0.1; done
((failed == 0)) || exit 1
echo "full screen at 1280x800 keeps the picture's shape between bars; every word measured is 9 pixels tall or more"
