#!/usr/bin/env bash
# The Windows programs under Wine on a virtual X display, driven as a player would:
# both programs open a 1024x768 window titled "Grocerush" and draw the title menu as
# the Linux build does; Enter starts Level 1, the arrow keys drive the trolley,
# Alt+Enter and Escape switch to full screen and back, the close button ends the game
# with exit code 0; a missing or damaged sound bank ends it in an "Error" box with a
# failure code; with no sound device it plays silently; and the Windows replay
# runner prints what the Linux one prints.
# Usage: wine-test.sh WINDOWS_BUILD LINUX_REPLAY_RUNNER SOURCE_DIR WORK_DIR
set -euo pipefail
build=$(realpath "$1") linux_replay=$(realpath "$2") source=$(realpath "$3") work=$4
mkdir -p "$work" && work=$(realpath "$work")
rm -rf "$work/run" && mkdir -p "$work/run"
run=$work/run
zip=$build/Grocerush-windows.zip

# Pictures are compared by their root-mean-square difference, as a fraction of full
# scale. The two renderers filter and blend the edges of pictures a little differently
# (the same title menu differs by about 0.04); the menu while it is still sliding in
# differs by about 0.22 from the finished one, and another screen by more. Text is
# drawn by two different font rasterisers, so screens with text get more room (Level 1
# with its instructions differs by about 0.064; the title menu from it by about 0.38).
tolerance=0.06
text_tolerance=0.10

fail() { echo "FAIL: $*" >&2; exit 1; }

number=${WINE_TEST_DISPLAY:-$(( 300 + $$ % 400 ))}
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
export DISPLAY=":$number"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 & xvfb=$!
pids=("$xvfb")
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  kill "${pids[@]}" 2>/dev/null || true
}
prefix=$work/wine-prefix
trap cleanup EXIT
# Ended from outside (a time limit): the X server and Wine go too.
trap "exit 143" TERM INT
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & pids+=($!)

# Wine's own prefix, kept between runs; no sound card here, so ALSA gets a null sink
# (without one the sound engine's start crashes inside Wine), and a crash must end
# the process rather than wait in a dialog.
export WINEPREFIX=$prefix WINEDEBUG=-all HOME=$work/home
mkdir -p "$HOME"
echo 'pcm.!default { type null }' > "$HOME/.asoundrc"
if [ ! -f "$prefix/system.reg" ]; then
  timeout 600 wine wineboot -u >/dev/null 2>&1 || true
  timeout 300 wineserver -w || true
fi
timeout 300 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
timeout 300 wineserver -w || true

# The Linux build's pictures of the same moments, from its replay runner.
mkdir -p "$run/linux" && ln -sfn "$source/resources" "$run/linux/resources"
cat > "$run/linux/pictures.script" <<'SCRIPT'
run 700
shot menu.png
run 10
press RETURN
run 1
shot level1.png
SCRIPT
(cd "$run/linux" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$linux_replay" pictures.script >/dev/null)

# The difference of two pictures, and whether it is within the tolerance.
difference() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p' || true; }
within() { awk -v d="$1" -v t="${2:-$tolerance}" 'BEGIN { exit !(d != "" && d + 0 <= t + 0) }'; }
client_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
expect_size() {
  for _ in $(seq 300); do [ "$(client_size "$1")" = "$2" ] && return 0; sleep 0.1; done
  fail "$3: the window is $(client_size "$1"), expected $2"
}
try_size() { for _ in $(seq 100); do [ "$(client_size "$1")" = "$2" ] && return 0; sleep 0.1; done; return 1; }
shoot() { import -window "$1" "$2"; }
# The share of opaque pixels in the window's icon of the given size, from the icon
# Wine hands the desktop: the game's icon is a square with rounded corners, nearly
# all of it opaque; Wine's own icon for a window without one is mostly see-through.
icon_cover() {
  xprop -id "$1" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | awk -v size="$2" '
    { sub(/^[^=]*= */, ""); n = split($0, v, ", *"); i = 1
      while (i + 1 <= n) { w = v[i] + 0; h = v[i + 1] + 0
        if (w == size) { for (p = 0; p < w * h; p++) if (int((v[i + 2 + p] + 0) / 16777216) >= 128) c++; print c / (w * h); exit }
        i += 2 + w * h } }'
}
# A pixel as "red,green,blue" from 0 to 255, whatever colour type the file was saved in.
pixel() {
  local p="p{$2,$3}"
  convert "$1" -format "%[fx:round(255*$p.r)],%[fx:round(255*$p.g)],%[fx:round(255*$p.b)]" info:
}
# Waits until the window shows the picture (within the tolerance $5), up to $3 seconds.
wait_for_picture() {
  local window=$1 picture=$2 seconds=$3 name=$4 limit=${5:-$tolerance} end=$((SECONDS + $3)) got=
  while ((SECONDS < end)); do
    shoot "$window" "$run/$name.png"
    got=$(difference "$run/$name.png" "$picture")
    if within "$got" "$limit"; then
      echo "  $name: differs from the Linux picture by $got (at most $limit)"
      return 0
    fi
    sleep 1
  done
  fail "$name: the window never matched the Linux picture (last difference: $got)"
}
# The window of that title that is mapped on the screen, up to $2 seconds; windows come
# and go while Wine starts, and a search can trip over one that just went.
find_window() {
  local end=$((SECONDS + $2)) id
  while ((SECONDS < end)); do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true); do
      xwininfo -id "$id" >/dev/null 2>&1 && { echo "$id"; return 0; }
    done
    sleep 0.5
  done
  return 0
}
unpack() { rm -rf "$1" && mkdir -p "$1" && (cd "$1" && cmake -E tar xf "$zip"); }
start_game() { # folder program -> sets gamepid; output in folder/game.out, game.err
  (cd "$1" && exec wine "$2" >game.out 2>game.err) & gamepid=$!
  pids+=("$gamepid")
}
close_with_button() { # window -> clicks the close button of its frame, as a player does
  local left top
  left=$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print $4}')
  top=$(xwininfo -id "$1" | awk '/Absolute upper-left Y:/ {print $4}')
  xdotool mousemove $((left + 1024 - 10)) $((top - 10)) click 1
}
wait_exit() { # pid seconds -> sets status
  local end=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null && ((SECONDS < end)); do sleep 0.2; done
  kill -0 "$1" 2>/dev/null && fail "the game did not end"
  wait "$1" && status=0 || status=$?
}

# The file services on a Windows file system. The player's folder from an earlier run
# goes first: the check that asking for it makes nothing needs it missing.
rm -rf "$prefix"/drive_c/users/*/AppData/Roaming/grocerush
mkdir -p "$run/files"
(cd "$run/files" && timeout 300 wine "$build/files-check.exe" 'Z:'"$(echo "$run/files" | tr / '\\')") || fail "file services"

# Where the data and the scores are found: the data beside the program from any
# working folder; the scores beside it only when started from the game's folder.
unpack "$run/where"
mkdir -p "$run/where/elsewhere"
(cd "$run/where/elsewhere" && timeout 300 wine "$run/where/Grocerush/aislerun.exe" --help >help.txt 2>&1) || fail "--help elsewhere"
tr -d '\r' < "$run/where/elsewhere/help.txt" > "$run/where/elsewhere/help.unix"
grep -qiF "Data in use:  Z:$(echo "$run/where/Grocerush/" | tr / '\\')" "$run/where/elsewhere/help.unix" \
  || { cat "$run/where/elsewhere/help.unix"; fail "the data beside the program was not found from another folder"; }
grep -qE '^High scores: +C:.*\\AppData\\Roaming\\grocerush\\HighScores\.txt$' "$run/where/elsewhere/help.unix" \
  || { cat "$run/where/elsewhere/help.unix"; fail "the scores of a start elsewhere are not in the application data"; }
(cd "$run/where/Grocerush" && timeout 300 wine ./aislerun.exe --help >help.txt 2>&1) || fail "--help in the game's folder"
tr -d '\r' < "$run/where/Grocerush/help.txt" > "$run/where/Grocerush/help.unix"
grep -qx "Data in use:  the working folder" "$run/where/Grocerush/help.unix" \
  && grep -qE '^High scores: +saveFiles\\HighScores\.txt$' "$run/where/Grocerush/help.unix" \
  && grep -qx "the environment variable GROCERUSH_DATA_DIR, the working folder, and the program's folder." \
    "$run/where/Grocerush/help.unix" \
  || { cat "$run/where/Grocerush/help.unix"; fail "a start in the game's folder does not keep everything there"; }
echo "data beside the program found from another folder; scores in the application data there, beside the game at home"

for program in aislerun aislerun42; do
  echo "$program.exe:"
  folder=$run/$program
  unpack "$folder"
  start_game "$folder/Grocerush" "$program.exe"
  window=$(find_window '^Grocerush$' 120)
  [ -n "$window" ] || fail "$program: no window titled Grocerush"
  expect_size "$window" 1024x768 "$program at start"
  for size in 32 16; do
    cover=$(icon_cover "$window" "$size")
    within "$(awk -v c="${cover:-0}" 'BEGIN { print 1 - c }')" 0.4 || fail "$program: no game icon of ${size}px (opaque share '$cover')"
  done
  echo "  the window shows the game's icon"
  wait_for_picture "$window" "$run/linux/menu.png" 300 "$program-menu"

  # The menu takes the keyboard a few seconds after it appears: Enter until it goes.
  end=$((SECONDS + 120))
  while ((SECONDS < end)); do
    xdotool windowactivate --sync "$window" keydown Return sleep 1 keyup Return
    sleep 1.5
    shoot "$window" "$run/$program-after-enter.png"
    within "$(difference "$run/$program-after-enter.png" "$run/linux/menu.png")" || break
  done
  wait_for_picture "$window" "$run/linux/level1.png" 60 "$program-level1" "$text_tolerance"

  # An arrow key starts the level; the trolley stands still for its first two seconds,
  # then drives up the aisle while Up is held: around where it stood the picture changes.
  xdotool windowactivate --sync "$window" keydown Up sleep 1 keyup Up
  sleep 4
  trolley='200x200+45+480'
  shoot "$window" "$run/$program-before-up.png"
  xdotool windowactivate --sync "$window" keydown Up sleep 2 keyup Up
  sleep 1
  shoot "$window" "$run/$program-after-up.png"
  moved=$(compare -metric AE -fuzz 10% "$run/$program-before-up.png[$trolley]" "$run/$program-after-up.png[$trolley]" null: 2>&1 | awk '{print int($1)}' || true)
  [ "${moved:-0}" -gt 2000 ] || fail "$program: the trolley did not move (${moved:-0} pixels changed)"
  echo "  Up arrow: $moved pixels changed where the trolley stood"

  # A key counts only if a frame sees it held, and a busy machine draws few frames a
  # second: keys are held for a second, and tried again while nothing has changed.
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$window" keydown alt sleep 0.3 keydown Return sleep 1 keyup Return keyup alt
    try_size "$window" 1280x1024 && break
  done
  expect_size "$window" 1280x1024 "$program after Alt+Enter"
  # The picture is scaled to the screen with its shape kept: 1280x960 in the middle, not
  # left at its own size in a corner nor stretched over the whole screen, with a bar of
  # the clear colour (the game's dark grey, as on Linux) above and below it, and the
  # light floor of the level at the lower right.
  letterboxed() {
    [ "$(pixel "$1" 640 10)" = 49,48,48 ] && [ "$(pixel "$1" 640 1015)" = 49,48,48 ] \
      && awk -v c="$(pixel "$1" 1200 900)" 'BEGIN { split(c, v, ","); exit !(v[1] + v[2] + v[3] > 400) }'
  }
  end=$((SECONDS + 60))
  while ((SECONDS < end)); do
    shoot "$window" "$run/$program-fullscreen.png"
    letterboxed "$run/$program-fullscreen.png" && break
    sleep 1
  done
  letterboxed "$run/$program-fullscreen.png" \
    || fail "$program: the full-screen picture is not scaled to the screen with its shape kept (top $(pixel "$run/$program-fullscreen.png" 640 10), bottom $(pixel "$run/$program-fullscreen.png" 640 1015))"
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$window" keydown Escape sleep 1 keyup Escape
    try_size "$window" 1024x768 && break
  done
  expect_size "$window" 1024x768 "$program after Escape"
  echo "  Alt+Enter: full screen 1280x1024, the picture scaled with bars above and below; Escape: back to 1024x768"

  # The close button of the window's frame, as a player clicks it.
  sleep 2
  close_with_button "$window"
  wait_exit "$gamepid" 60
  [ "$status" -eq 0 ] || fail "$program: closed with exit code $status"
  echo "  closed with its close button: exit code 0"
done

# A missing and a damaged bank: the box says why, naming the bank, and the game ends with
# a failure code.
for case in missing damaged; do
  folder=$run/bank-$case
  unpack "$folder"
  if [ "$case" = missing ]; then
    message='Failed to initialise sound system because media file not found.'
    bank='resources\audio\win\Sound Bank.xsb: there is no such file'
    rm "$folder/Grocerush/resources/audio/win/Sound Bank.xsb"
  else
    message='Failed to initialise sound system.'
    bank='resources\audio\win\Wave Bank.xwb: it is damaged, not a wave bank the game can play'
    # Right header, impossible sizes: only our own check stands between this and the engine.
    head -c 64 "$source/resources/audio/win/Wave Bank.xwb" > "$folder/Grocerush/resources/audio/win/Wave Bank.xwb"
    head -c 4000 /dev/urandom >> "$folder/Grocerush/resources/audio/win/Wave Bank.xwb"
  fi
  start_game "$folder/Grocerush" aislerun.exe
  box=$(find_window '^Error$' 120)
  [ -n "$box" ] || fail "$case bank: no Error box"
  sleep 1
  shoot "$box" "$run/bank-$case-box.png"
  grep -qF "Error: $message" "$folder/Grocerush/game.err" || fail "$case bank: the message was not '$message'"
  grep -qF "$bank" "$folder/Grocerush/game.err" || fail "$case bank: the message did not name the bank: '$bank'"
  xdotool windowactivate --sync "$box" key Return
  wait_exit "$gamepid" 60
  [ "$status" -ne 0 ] || fail "$case bank: the game ended with exit code 0"
  grep -q "Unhandled exception" "$folder/Grocerush/game.err" "$folder/Grocerush/game.out" && fail "$case bank: a crash"
  echo "$case sound bank: \"Error\" box with \"$message\", exit code $status"
done

# A picture that is not one (cut short): read through the same reader as on Linux, the
# start ends with the box naming the picture and what is wrong with it.
folder=$run/picture-damaged
unpack "$folder"
logo="$folder/Grocerush/resources/images/kelbrinlogo.png"
head -c 2000 "$source/resources/images/kelbrinlogo.png" > "$logo"
start_game "$folder/Grocerush" aislerun.exe
box=$(find_window '^Error$' 120)
[ -n "$box" ] || fail "damaged picture: no Error box"
shoot "$box" "$run/picture-damaged-box.png"
picture='resources\images\kelbrinlogo.png: it cannot be decoded: the picture is damaged'
grep -qF "Error: Error initializing logo texture" "$folder/Grocerush/game.err" || fail "damaged picture: not the logo's error"
grep -qF "$picture" "$folder/Grocerush/game.err" || fail "damaged picture: the message did not name the picture: '$picture'"
xdotool windowactivate --sync "$box" key Return
wait_exit "$gamepid" 60
[ "$status" -eq 3 ] || fail "damaged picture: the game ended with exit code $status, not 3"
echo "damaged picture: \"Error\" box naming the picture, exit code 3"

# No sound device at all (ALSA without the null sink): the game plays on, silently,
# rather than failing to start or crashing inside the sound engine.
folder=$run/no-sound
unpack "$folder"
mkdir -p "$work/home-without-sound"
(cd "$folder/Grocerush" && HOME=$work/home-without-sound exec wine aislerun.exe >game.out 2>game.err) & gamepid=$!
pids+=("$gamepid")
window=$(find_window '^Grocerush$' 120)
[ -n "$window" ] || { cat "$folder/Grocerush/game.err"; fail "no sound device: no window titled Grocerush"; }
wait_for_picture "$window" "$run/linux/menu.png" 300 "no-sound-menu"
grep -qF "Sound: no audio output device could be opened; playing without sound." "$folder/Grocerush/game.err" \
  || fail "no sound device: the game did not say it plays without sound"
sleep 2
close_with_button "$window"
wait_exit "$gamepid" 60
[ "$status" -eq 0 ] || fail "no sound device: closed with exit code $status"
echo "no sound device: the title menu, silently; closed with exit code 0"

# Plays a script with the Windows replay runner in the folder, for at most the given
# seconds; sets status (124: it was still running and has been ended, after its
# threads and the last frame it reached were written to the log).
run_replay() { # script folder seconds
  (cd "$2" && exec wine "$build/aislerun-replay.exe" "$1" >out.txt 2>err.txt) & local pid=$!
  local end=$((SECONDS + $3))
  while kill -0 "$pid" 2>/dev/null && ((SECONDS < end)); do sleep 1; done
  if kill -0 "$pid" 2>/dev/null; then
    describe_hang "$pid" "$2" "$3"
    wineserver -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    status=124
    return
  fi
  wait "$pid" && status=0 || status=$?
}
threads() { # pid -> a line per thread: name, state, processor ticks so far
  local task
  for task in /proc/"$1"/task/*; do
    awk '{ n = $0; sub(/^[^(]*\(/, "", n); sub(/\).*/, "", n); split(substr($0, index($0, ") ") + 2), f, " ")
           printf "    %-16s %s %d\n", n, f[1], f[12] + f[13] }' "$task/stat" 2>/dev/null || true
  done
}
describe_hang() { # pid folder seconds
  echo "HANG: the replay runner was still running after $3 s" >&2
  echo "  last frame it reported: $(grep -o '"frame":[0-9]*' "$2/out.txt" 2>/dev/null | tail -n 1 | cut -d: -f2)" >&2
  if kill -0 "$xvfb" 2>/dev/null; then echo "  X server: running" >&2; else
    echo "  X server: gone; it said:" >&2; tail -n 20 "$work/xvfb.log" >&2; fi
  echo "  its threads (name, state, processor ticks), 5 s apart:" >&2
  threads "$1" >&2; sleep 5; threads "$1" >&2
  if command -v gdb >/dev/null; then
    echo "  where they stand:" >&2
    timeout 120 gdb -p "$1" -batch -ex "thread apply all bt 8" 2>/dev/null | grep -E '^(Thread|#)' | head -n 200 >&2 || true
  fi
  [ -s "$2/err.txt" ] && { echo "  its standard error:" >&2; tail -n 20 "$2/err.txt" >&2; }
  return 0
}

# The replay runner built for Windows prints the same lines as the Linux one. Under
# Wine it draws about 20 frames a second, so the three scripts that play minutes of
# game (two ten-minute shopper watches, a whole run on the pad) take 15 minutes
# between them: they are played when WINE_ALL_REPLAYS=1 (scripts/test-windows
# --all-replays), and every other script always.
long_replays=" shoppers-level5-ten-minutes shoppers-level8-ten-minutes controller-run "
for script in "$source"/tests/replay/*.script; do
  name=$(basename "$script" .script)
  if [ "${WINE_ALL_REPLAYS:-0}" != 1 ] && [[ $long_replays == *" $name "* ]]; then
    echo "replay $name: minutes of game, played with WINE_ALL_REPLAYS=1"
    continue
  fi
  limit=600
  [[ $long_replays == *" $name "* ]] && limit=2400
  folder=$run/replay/$name
  mkdir -p "$folder" && ln -sfn "$source/resources" "$folder/resources"
  started=$SECONDS
  run_replay "$script" "$folder" "$limit"
  if [ "$status" -eq 124 ]; then
    # A run that stopped making progress is reported above with where it stood, and
    # played once more: a stall of the emulator passes, one of the game's comes back.
    rm -f "$folder"/*.png "$folder"/out.txt "$folder"/err.txt
    run_replay "$script" "$folder" "$limit"
    [ "$status" -ne 124 ] || fail "replay $name: hung twice"
    echo "replay $name: played again after the hang above"
  fi
  [ "$status" -eq 0 ] || fail "replay $name: exit code $status"
  tr -d '\r' < "$folder/out.txt" > "$folder/actual.txt"
  diff -u "$source/tests/replay/$name.expected" "$folder/actual.txt" || fail "replay $name: the output differs"
  echo "replay $name: same output as Linux ($((SECONDS - started)) s)"
done
echo "Windows checks passed"
