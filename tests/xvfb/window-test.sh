#!/usr/bin/env bash
# The real program in a real X server with a window manager: its window and icon, full
# screen and back with Alt+Enter and Escape, a level that pauses when its window is
# minimised, a clean exit when the window is closed, and a start with --fullscreen.
# Usage: window-test.sh GAME RESOURCES WORKDIR   (screenshots are left in WORKDIR)
set -euo pipefail
game=$1 resources=$2 work=$3
source "$(dirname "$0")/session.sh"
begin_session "$resources"
start_x 1280x1024

cd "$work"
# A real window on the X server, whatever the headless tests around it use.
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
SDL_AUDIODRIVER=dummy "$game" >game.out 2>game.err & gamepid=$!
pids+=("$gamepid")
find_window "at start"
wait_drawn "at start"

shoot() { sleep 0.5; import -window root "$work/$1.png"; }

expect_size 1024x768 "at start"
on_window xprop -id {} WM_CLASS
[ "$answer" = 'WM_CLASS(STRING) = "Grocerush", "Grocerush"' ] || { echo "wrong window class: $answer"; exit 1; }
# The game's own icon (the launcher's), not the window manager's default.
on_window xprop -id {} _NET_WM_ICON
grep -q "Icon (128 x 128)" <<<"$answer" || { echo "the window has no icon of its own"; exit 1; }
sleep 2
shoot windowed

# Alt is held round Enter, and Escape held (it counts while it is down), for a frame to
# see them.
press_until_size 1280x1024 "after Alt+Enter" keydown alt sleep 0.5 key Return sleep 0.5 keyup alt
shoot fullscreen
press_until_size 1024x768 "after Escape" keydown Escape sleep 0.5 keyup Escape
shoot windowed-again

# A level whose window is minimised pauses under the "Paused" box (its dark grey fills
# a patch of the screen no level has), and stays paused once the window is back.
on_window xdotool windowactivate --sync {} key grave sleep 1 type --delay 100 LEVEL1
xdotool sleep 0.5 key Return sleep 0.5 key grave sleep 3 key Up sleep 1
on_window xdotool windowminimize --sync {}
sleep 2
on_window xdotool windowactivate --sync {}
box_grey() { convert "$work/$1.png" -fill black +opaque 'rgb(50,50,50)' -fill white -opaque 'rgb(50,50,50)' -format '%[fx:round(mean*w*h)]' info:; }
shoot back-from-minimised
grey=$(box_grey back-from-minimised)
((grey > 1000)) || { echo "no Paused box after the window came back ($grey pixels of its grey)"; exit 1; }
sleep 2
shoot still-paused
changed=$(compare -metric AE "$work/back-from-minimised.png" "$work/still-paused.png" null: 2>&1 || true)
[ "$changed" = 0 ] || { echo "the level ran on under the Paused box ($changed pixels changed in 2 s)"; exit 1; }

on_window xdotool windowactivate --sync {} key alt+F4
for _ in $(seq 300); do kill -0 "$gamepid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$gamepid" 2>/dev/null; then echo "the game did not end when its window was closed"; exit 1; fi
wait "$gamepid" && status=0 || status=$?
[ "$status" -eq 0 ] || { echo "the game ended with $status"; cat game.err; exit 1; }

# --fullscreen starts there (and Escape still brings the window back).
SDL_AUDIODRIVER=dummy "$game" --fullscreen >game.out 2>game.err & gamepid=$!
pids+=("$gamepid")
find_window "started with --fullscreen"
wait_drawn "started with --fullscreen"
expect_size 1280x1024 "started with --fullscreen"
shoot started-fullscreen
press_until_size 1024x768 "after Escape from --fullscreen" keydown Escape sleep 0.5 keyup Escape
on_window xdotool windowactivate --sync {} key alt+F4
for _ in $(seq 300); do kill -0 "$gamepid" 2>/dev/null || break; sleep 0.1; done
wait "$gamepid" && status=0 || status=$?
[ "$status" -eq 0 ] || { echo "the game started with --fullscreen ended with $status"; cat game.err; exit 1; }
echo "window 1024x768, full screen 1280x1024 and back, closed with exit code 0; --fullscreen starts full screen"
