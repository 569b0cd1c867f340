#!/usr/bin/env bash
# Run by .ci/package-test as an ordinary user: starts the installed game from / under
# a fresh X server, checks that the title menu is drawn and that the window carries
# the game's icon, then submits a score through the console and the game-over screen
# and checks that it lands in the user's own data folder.
# Usage: installed-game.sh WORKDIR FIRST_DISPLAY_NUMBER TITLE_MENU_PICTURE
# (the title menu as the replay runner of the same source draws it)
set -euo pipefail
work=$1 number=$2 reference=$3
cd /
fail() { echo "FAIL: $*"; echo "--- the game's standard error:"; cat "$work/game.err" 2>/dev/null || true; exit 1; }

while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
export DISPLAY=":$number"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 & pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & pids+=($!)
sleep 1

# The table starts below any score, so that even a run that scores nothing enters it.
unset XDG_DATA_HOME
scores=$HOME/.local/share/grocerush/HighScores.txt
mkdir -p "$(dirname "$scores")"
{ for _ in $(seq 10); do printf -- '-1\r\n'; done; for _ in $(seq 10); do printf -- '---\r\n'; done; } >"$scores"

command -v aislerun >/dev/null || fail "aislerun is not on the PATH"
SDL_AUDIODRIVER=dummy aislerun >"$work/game.out" 2>"$work/game.err" & game=$!
pids+=("$game")
window=$(timeout 30 xdotool search --sync --name '^Grocerush$' | head -n 1) || fail "no window appeared"
xprop -id "$window" _NET_WM_ICON | grep -c "Icon (128 x 128)" >/dev/null || fail "the window has not got the game's icon"

tap() { xdotool windowactivate --sync "$window" keydown "$1" sleep 0.2 keyup "$1"; sleep 0.3; }
console() { tap grave; xdotool type --delay 80 "$1"; tap Return; tap grave; }

# The logos play, then the title menu's intro; once it has settled the window must
# show what the replay runner drew.
drawn=
for _ in $(seq 120); do
  sleep 0.5
  import -window "$window" "$work/title.png"
  difference=$({ compare -metric RMSE "$work/title.png" "$reference" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p')
  if awk -v d="$difference" 'BEGIN { exit !(d < 0.03) }'; then drawn=yes; break; fi
done
[ -n "$drawn" ] || fail "the title menu was not drawn (difference from the replay's picture: $difference)"
echo "title menu drawn (difference from the replay's picture: $difference)"

console GAMEOVER
sleep 1
xdotool type --delay 150 cit
tap Return
sleep 2
import -window "$window" "$work/high-scores.png"
for _ in $(seq 50); do grep -qi "^cit" "$scores" && break; sleep 0.2; done
grep -qi "^cit" "$scores" || fail "the score did not reach $scores: $(tr '\r\n' '  ' <"$scores")"
echo "the score is in $scores"

xdotool windowactivate --sync "$window" key alt+F4
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game" && status=0 || status=$?
[ "$status" -eq 0 ] || fail "the game ended with $status"
