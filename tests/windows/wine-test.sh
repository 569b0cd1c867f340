#!/usr/bin/env bash
# The Windows programs under Wine on a virtual X display, driven as a player would:
# both programs open a 1024x768 window titled "Grocerush" and draw the studio logo and
# the title menu as the Linux build does; Enter starts Level 1, the arrow keys drive the
# trolley, Alt+Enter and Escape switch to full screen and back, the close button ends
# the game with exit code 0; each program loads its own D3DX runtime, says in a box
# where to get it when it is missing, and plays on the keyboard without XInput; a
# missing or damaged sound bank ends it in an "Error" box with a failure code; with no
# sound device or sound engine it plays silently; unpacked where the player may not write it keeps the
# scores in that player's application data; a player whose folders have letters outside
# the local code page keeps settings and scores; and the Windows replay runner prints
# what the Linux one prints.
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
  if [ -n "${player_root:-}" ]; then
    as_player wineserver -k 2>/dev/null || true
    rm -rf "$player_root"
  fi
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
# Wine reads names from the command line and the environment in the locale's encoding.
export LC_ALL=C.UTF-8
mkdir -p "$HOME"
echo 'pcm.!default { type null }' > "$HOME/.asoundrc"
if [ ! -f "$prefix/system.reg" ]; then
  timeout 600 wine wineboot -u >/dev/null 2>&1 || true
  timeout 300 wineserver -w || true
fi
timeout 300 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
# Wine's Direct3D hands its drawing to a thread of its own that the program's thread
# waits for by spinning: on two cores the spinning took a core from the processor
# that does the drawing (llvmpipe). Drawn on the program's own thread, the same frames
# cost half the processor time.
timeout 300 wine reg add 'HKCU\Software\Wine\Direct3D' /v csmt /t REG_DWORD /d 0 /f >/dev/null 2>&1
timeout 300 wineserver -w || true

# A second player, for whom the game's folder is read-only. Run as root, that is the
# ordinary user "nobody" with a copy of the prefix (Wine uses a prefix only for its
# owner) in a folder of its own; otherwise this same user under another name, with
# the folder's write permission taken away.
player_root=
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  player_root=$(mktemp -d /tmp/grocerush-player.XXXXXX)
  chmod 755 "$player_root"
  cp -a "$prefix" "$player_root/prefix"
  # Debian's Wine notes the folder of the prefix's running server in the prefix.
  rm -f "$player_root/prefix/wineserver"
  mkdir -p "$player_root/home" && cp "$HOME/.asoundrc" "$player_root/home/"
  chown -R nobody:nogroup "$player_root/prefix" "$player_root/home"
fi
as_player() {
  if [ -n "$player_root" ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- \
      env HOME="$player_root/home" WINEPREFIX="$player_root/prefix" USER=player LOGNAME=player "$@"
  else
    env USER=player LOGNAME=player "$@"
  fi
}

# The Linux build's pictures of the same moments, from its replay runner.
mkdir -p "$run/linux" && ln -sfn "$source/resources" "$run/linux/resources"
# The studio logo rises with the frames the game draws, so on Windows it may come to
# rest a few pixels apart from Linux (or be caught rising): every position of the last
# part of the rise is kept, to compare the Windows picture with the one where the logo
# stands where it stands there.
{
  echo "run 225"
  for frame in $(seq 225 266); do echo "shot logo-$frame.png"; echo "run 1"; done
  echo "run 83"
  echo "shot logo.png"
  echo "run 350"
  echo "shot menu.png"
  echo "run 10"
  echo "press RETURN"
  echo "run 1"
  echo "shot level1.png"
} > "$run/linux/pictures.script"
(cd "$run/linux" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$linux_replay" pictures.script >/dev/null)
# A slower last frame of the rise carries the logo further before it stops: up to
# 12.5 pixels higher for the longest frame the game steps (0.1 s).
for step in 0.004 0.012 0.020 0.028 0.036 0.044 0.052 0.060 0.068 0.076 0.084 0.092 0.100; do
  printf 'run 264\nframetime 0.018\nrun 1\nframetime %s\nrun 1\nframetime 0.02\nrun 20\nshot logo-rest-%s.png\n' \
    "$step" "$step" > "$run/linux/rest.script"
  (cd "$run/linux" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$linux_replay" rest.script >/dev/null)
done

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
# The first row of the studio logo's red badge in the picture's middle column, or -1.
badge_row() {
  convert "$1" -crop 1x768+512+0 +repage -depth 8 txt:- | awk -F'[ (),:]+' '
    found { next }
    NR > 1 && $3 > 220 && $3 < 240 && $4 > 47 && $4 < 67 && $5 > 60 && $5 < 80 { if (++red == 6) { print $2 - 5; found = 1 } next }
    NR > 1 { red = 0 }
    END { if (!found) print -1 }'
}
# Photographs the window from the start until the title menu is there, then prints
# the least difference from the Linux picture with the studio logo where it stands in
# the photograph, the photograph that has it and that Linux picture; then a photograph
# of the logo at rest (its lower edge above the puddle's) and its Linux picture.
catch_logo() { # window name
  local shots=() end=$((SECONDS + 300)) i=0 best= least=9 d row seen=" " linux rest=
  while ((SECONDS < end)); do
    i=$((i + 1))
    shoot "$1" "$run/$2-start-$i.png"
    shots+=("$run/$2-start-$i.png")
    if ((i % 10 == 0)) && within "$(difference "$run/$2-start-$i.png" "$run/linux/menu.png")"; then break; fi
  done
  [ -s "$run/linux/logo-rows" ] || for linux in "$run"/linux/logo*.png; do
    row=$(badge_row "$linux")
    [ "$row" = -1 ] || echo "$row $linux"
  done > "$run/linux/logo-rows"
  for shot in "${shots[@]}"; do
    row=$(badge_row "$shot")
    [ "$row" != -1 ] || continue
    linux=$(awk -v r="$row" '{ g = $1 - r; if (g < 0) g = -g } g <= 1 && (!n || g < bg) { bg = g; n = $2 } END { print n }' "$run/linux/logo-rows")
    [ -n "$linux" ] || continue
    # At rest the badge stands at most 12.5 pixels above where Linux has it (325).
    if ((row >= 312 && row <= 326)); then rest="$shot $linux"; fi
    [[ $seen != *" $row "* ]] || continue
    seen+="$row "
    d=$(difference "$shot" "$linux")
    if awk -v d="$d" -v l="$least" 'BEGIN { exit !(d != "" && d + 0 < l + 0) }'; then least=$d best="$shot $linux"; fi
  done
  echo "$least ${best:-none none} ${rest:-none none}"
}
# From the title menu into Level 1. The menu takes the keyboard a few seconds after it
# appears: Enter until it goes.
into_level_one() { # window name
  local end=$((SECONDS + 120))
  while ((SECONDS < end)); do
    xdotool windowactivate --sync "$1" keydown Return sleep 1 keyup Return
    sleep 1.5
    shoot "$1" "$run/$2-after-enter.png"
    within "$(difference "$run/$2-after-enter.png" "$run/linux/menu.png")" || break
  done
  wait_for_picture "$1" "$run/linux/level1.png" 60 "$2-level1" "$text_tolerance"
}
unpack() { # (a folder made read-only by an earlier run is given back first)
  if [ -d "$1" ]; then chmod -R u+w "$1"; fi
  rm -rf "$1" && mkdir -p "$1" && (cd "$1" && cmake -E tar xf "$zip")
}
start_game() { # folder program [DLLs Wine leaves out] -> sets gamepid; output in folder/game.out, game.err
  (cd "$1" && WINEDLLOVERRIDES=${3:-} exec wine "$2" >game.out 2>game.err) & gamepid=$!
  pids+=("$gamepid")
}
# The windows on the screen and the texts in them, as Windows itself lists them: a
# line a window, its title, a tab, then its controls' texts joined by " | ".
windows_on_screen() { timeout 120 wine "$build/window-list.exe" 2>/dev/null | tr -d '\r'; }
# How many pixels of the band where the studio logo's bottom puddle begins, left and
# right of the puddle, differ from the Linux picture by more than a shade: a filter
# that blends the puddle's transparent edge there draws a dark line across the screen.
edge_band_difference() {
  local total=0 region count
  for region in 150x24+0+390 114x24+910+390; do
    count=$(compare -metric AE -fuzz 1% "$1[$region]" "$2[$region]" null: 2>&1 | awk '{print int($1)}' || true)
    total=$((total + ${count:-99999}))
  done
  echo "$total"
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

# Plays a script with the Windows replay runner in the folder, for at most the given
# seconds; sets status (124: it was still running and has been ended, after its
# threads and the last frame it reached were written to the log).
run_replay() { # script folder seconds
  (cd "$2" && exec wine "$build/aislerun-replay.exe" "$1" >out.txt 2>err.txt) & local pid=$!
  local end=$((SECONDS + $3))
  while kill -0 "$pid" 2>/dev/null && ((SECONDS < end)); do sleep 1; done
  if kill -0 "$pid" 2>/dev/null; then
    describe_hang "$pid" "$2" "$3"
    # Only this process: the window checks play beside it in the same Wine.
    kill -9 "$pid" 2>/dev/null || true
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

# The replay runner built for Windows prints the same lines as the Linux one. Its
# window stays hidden, so the scripts play beside the later window checks, which spend
# most of their time waiting for the game. The three scripts that play minutes of game (two
# ten-minute shopper watches, a whole run on the pad) take several minutes more
# between them: they are played when WINE_ALL_REPLAYS=1 (scripts/test-windows
# --all-replays), and every other script always.
long_replays=" shoppers-level5-ten-minutes shoppers-level8-ten-minutes controller-run "
play_replays() {
  for script in "$source"/tests/replay/*.script; do
    name=$(basename "$script" .script)
    if [ "${WINE_ALL_REPLAYS:-0}" != 1 ] && [[ $long_replays == *" $name "* ]]; then
      echo "replay $name: minutes of game, played with WINE_ALL_REPLAYS=1"
      continue
    fi
    # A script with a .settings file plays with it as the player's and checks the file
    # the Options screen leaves: ctest does that on Linux, where the runner's folders are
    # the test's own.
    if [ -f "$source/tests/replay/$name.settings" ]; then
      echo "replay $name: plays with a player's settings file, on Linux only"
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

# Without its D3DX runtime a program says in one box what is missing and where to get
# it, and ends with a failure code: no error of the system's own comes first, and no
# other window. Each loads only its own runtime: below, each plays without the other's.
for pair in aislerun:d3dx9_43 aislerun42:d3dx9_42; do
  program=${pair%%:*} dll=${pair##*:}
  folder=$run/without-$dll
  unpack "$folder"
  start_game "$folder/Grocerush" "$program.exe" "$dll="
  box=$(find_window '^Error$' 120)
  [ -n "$box" ] || { cat "$folder/Grocerush/game.err"; fail "$program without $dll.dll: no box"; }
  listing=$(windows_on_screen)
  said=$(grep -P '^Error\t' <<<"$listing" || true)
  for words in "$dll.dll is missing" "Microsoft's DirectX End-User Runtime (June 2010)" \
    "https://www.microsoft.com/download/details.aspx?id=8109"; do
    grep -qF "$words" <<<"$said" || { echo "$listing"; fail "$program without $dll.dll: the box does not say \"$words\""; }
  done
  [ "$(grep -c . <<<"$listing")" -eq 1 ] || { echo "$listing"; fail "$program without $dll.dll: other windows than the box"; }
  xdotool windowactivate --sync "$box" key Return
  wait_exit "$gamepid" 60
  [ "$status" -ne 0 ] || fail "$program without $dll.dll: ended with exit code 0"
  echo "$program.exe without $dll.dll: one box says what is missing and where to get it; exit code $status"
done

for program in aislerun aislerun42; do
  # Each without the other's D3DX runtime; the first without the controller library too.
  if [ "$program" = aislerun ]; then left_out='d3dx9_42=;xinput1_3='; else left_out='d3dx9_43='; fi
  echo "$program.exe (without ${left_out//=/}):"
  folder=$run/$program
  unpack "$folder"
  start_game "$folder/Grocerush" "$program.exe" "$left_out"
  window=$(find_window '^Grocerush$' 120)
  [ -n "$window" ] || fail "$program: no window titled Grocerush"
  expect_size "$window" 1024x768 "$program at start"
  for size in 32 16; do
    cover=$(icon_cover "$window" "$size")
    within "$(awk -v c="${cover:-0}" 'BEGIN { print 1 - c }')" 0.4 || fail "$program: no game icon of ${size}px (opaque share '$cover')"
  done
  echo "  the window shows the game's icon"
  # The studio logo stands still for a few seconds before the menu: the window is
  # photographed without a pause until the menu is there, and the picture most like
  # the Linux logo must be as close to it as the menu is to its own.
  read -r got logo linux resting linux_resting < <(catch_logo "$window" "$program") || true
  within "$got" || fail "$program: the studio logo never matched the Linux picture (closest: $got)"
  [ -f "$resting" ] || fail "$program: the studio logo was never seen at rest"
  band=$(edge_band_difference "$resting" "$linux_resting")
  [ "$band" -eq 0 ] || fail "$program: a line across the studio logo's puddle edge ($band pixels unlike Linux)"
  echo "  studio logo: differs from the Linux picture by $got, its puddle edge not at all"
  wait_for_picture "$window" "$run/linux/menu.png" 300 "$program-menu"

  into_level_one "$window" "$program"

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
  # At once, while the game makes its pictures again: the bars and the clear colour,
  # not the last frame at its old size in a corner with black beside it.
  sleep 0.5
  shoot "$window" "$run/$program-switching.png"
  [ "$(pixel "$run/$program-switching.png" 640 10)" = 49,48,48 ] && [ "$(pixel "$run/$program-switching.png" 1200 900)" != 0,0,0 ] \
    || fail "$program: right after Alt+Enter the window shows no bars (top $(pixel "$run/$program-switching.png" 640 10), lower right $(pixel "$run/$program-switching.png" 1200 900))"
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
  said=$(grep -c "Controllers: xinput1_3.dll is missing" "$folder/Grocerush/game.err" || true)
  if [ "$program" = aislerun ]; then
    [ "$said" -eq 1 ] || { cat "$folder/Grocerush/game.err"; fail "$program: without xinput1_3.dll it did not say once that it plays with the keyboard"; }
    echo "  without xinput1_3.dll: driven by the keyboard, and said so once on standard error"
  else
    [ "$said" -eq 0 ] || fail "$program: said the controller library is missing where it is not"
  fi
done

# The replays start only now: the checks of the studio logo and the menu above must
# not wait for frames the emulator has no processor time to draw.
play_replays >"$run/replays.log" 2>&1 &
replays=$!
pids+=("$replays")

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

# No XACT engine registered (a Windows without the DirectX End-User Runtime): the game
# plays on silently, as without a sound device, and says once why.
folder=$run/no-xact
unpack "$folder"
start_game "$folder/Grocerush" aislerun.exe "xactengine3_7="
window=$(find_window '^Grocerush$' 120)
[ -n "$window" ] || { cat "$folder/Grocerush/game.err"; fail "no sound engine: no window titled Grocerush"; }
wait_for_picture "$window" "$run/linux/menu.png" 300 "no-xact-menu"
[ "$(grep -c "Sound: the XACT sound engine is missing" "$folder/Grocerush/game.err" || true)" -eq 1 ] \
  || { cat "$folder/Grocerush/game.err"; fail "no sound engine: the game did not say once that it plays without sound"; }
sleep 2
close_with_button "$window"
wait_exit "$gamepid" 60
[ "$status" -eq 0 ] || fail "no sound engine: closed with exit code $status"
echo "no sound engine: the title menu, silently, said once; closed with exit code 0"

# Unpacked where the player may not write (Program Files, another user's folder), the
# game keeps the scores in that player's application data: after a game over with
# initials the file is there, and nothing was made beside the game.
if [ -n "$player_root" ]; then
  game=$player_root/game
  unpack "$game"
  appdata=$player_root/prefix/drive_c/users/player/AppData/Roaming
else
  game=$run/read-only
  unpack "$game"
  chmod -R a-w "$game/Grocerush"
  appdata=$prefix/drive_c/users/player/AppData/Roaming
fi
rm -rf "$appdata/grocerush"
mkdir -p "$run/read-only-output"
(cd "$game/Grocerush" && as_player wine aislerun.exe >"$run/read-only-output/game.out" 2>"$run/read-only-output/game.err") &
gamepid=$!
pids+=("$gamepid")
window=$(find_window '^Grocerush$' 120)
[ -n "$window" ] || { cat "$run/read-only-output/game.err"; fail "read-only folder: no window titled Grocerush"; }
wait_for_picture "$window" "$run/linux/menu.png" 300 "read-only-menu"
into_level_one "$window" read-only
# Up the left aisle for the pizza; then the developer console sends the game to its
# game-over screen, where the initials are typed (after a Backspace for the character
# of the key that closed the console, should it have come through).
xdotool windowactivate --sync "$window" keydown Up sleep 6 keyup Up
xdotool windowactivate --sync "$window" key grave sleep 1 type --delay 200 GAMEOVER
xdotool windowactivate --sync "$window" key Return sleep 1 key grave sleep 2 key BackSpace sleep 0.5
# The first start wrote the table with its first scores; the initials save it again.
table=$appdata/grocerush/HighScores.txt
before=$(stat -c %i "$table" 2>/dev/null || echo none)
xdotool windowactivate --sync "$window" type --delay 300 RDO
xdotool windowactivate --sync "$window" key Return
for _ in $(seq 60); do [ "$(stat -c %i "$table" 2>/dev/null || echo none)" != "$before" ] && break; sleep 1; done
[ "$(stat -c %i "$table" 2>/dev/null || echo none)" != "$before" ] || fail "read-only folder: the initials saved nothing in the player's application data"
shoot "$window" "$run/read-only-high-scores.png"
scores=$(tr -d '\r' < "$table" 2>/dev/null || true)
[ "$(grep -c . <<<"$scores")" -eq 20 ] || { cat "$run/read-only-output/game.err"; fail "read-only folder: no table of scores in the player's application data"; }
[ ! -e "$game/Grocerush/saveFiles" ] || fail "read-only folder: saveFiles was made beside the game"
grep -q "could not save" "$run/read-only-output/game.err" && fail "read-only folder: the scores could not be saved"
placed=$(grep -qx RDO <<<"$scores" && echo ", RDO on the table" || echo "")
sleep 2
close_with_button "$window"
wait_exit "$gamepid" 60
[ "$status" -eq 0 ] || fail "read-only folder: closed with exit code $status"
echo "read-only folder: the scores of a game over went to the player's %APPDATA%\\grocerush$placed; nothing beside the game"

echo "window checks done; the replays played beside them:"
wait "$replays" && status=0 || status=$?
cat "$run/replays.log"
[ "$status" -eq 0 ] || fail "the replays (above)"

# A player whose folders have letters outside the local code page: the user "Zoë",
# the data in "Daten für Zoë", started from "Zoës Spiel" with the script "Runde für
# Zoë" (the replay runner finds the data as the game does). The settings written
# at the first start are read again at the next, and so is the score saved in between.
# Wine names the user's folders when its server starts: Zoë's first start waits until
# the server that played the replays has ended, so that it begins a server of hers.
timeout 120 wineserver -w || true
zoe=$run/zoë
rm -rf "$zoe" "$prefix/drive_c/users/Zoë"
mkdir -p "$zoe/Daten für Zoë" "$zoe/Zoës Spiel"
ln -s "$source/resources" "$zoe/Daten für Zoë/resources"
printf 'settings\nsubmit 777 ZOE\nstate\n' > "$zoe/Runde für Zoë.script"
printf 'settings\nstate\n' > "$zoe/Noch eine Runde.script"
windows_path() { echo "Z:$(echo "$1" | tr / '\\')"; }
as_zoe() { # script -> output in zoe/out.txt
  (cd "$zoe/Zoës Spiel" && USER=Zoë LOGNAME=Zoë GROCERUSH_DATA_DIR="$(windows_path "$zoe/Daten für Zoë")" \
    timeout 600 wine "$build/aislerun-replay.exe" --settings "$(windows_path "$zoe/$1")" >"$zoe/out.txt" 2>"$zoe/err.txt") \
    || { cat "$zoe/err.txt"; fail "Zoë: the replay runner failed on $1"; }
  tr -d '\r' < "$zoe/out.txt"
}
first=$(as_zoe "Runde für Zoë.script")
own=$prefix/drive_c/users/Zoë/AppData/Roaming/grocerush
grep -q '"musicVolume":' <<<"$first" && grep -qF '[777,"ZOE"]' <<<"$first" \
  || { echo "$first"; cat "$zoe/err.txt"; fail "Zoë: the first start did not play with its data"; }
[ -f "$own/settings.cfg" ] && grep -qx ZOE <(tr -d '\r' < "$own/HighScores.txt") \
  || { ls -la "$prefix/drive_c/users"; cat "$zoe/err.txt"; fail "Zoë: the settings and scores are not in C:\\users\\Zoë\\AppData\\Roaming\\grocerush"; }
sed -i 's/^music_volume = .*/music_volume = 40/' "$own/settings.cfg"
second=$(as_zoe "Noch eine Runde.script")
grep -q '"musicVolume":40' <<<"$second" && grep -qF '[777,"ZOE"]' <<<"$second" \
  || { echo "$second"; cat "$zoe/err.txt"; fail "Zoë: the next start did not keep the settings and the score"; }
strays=$(ls "$prefix/drive_c/users" | grep -v -x -e Public -e Zoë -e player -e "${USER:-root}" -e root || true)
[ -z "$strays" ] || fail "Zoë: folders of mangled names were made: $strays"
echo "Zoë: settings and scores kept in C:\\users\\Zoë\\AppData\\Roaming\\grocerush from one start to the next"
echo "Windows checks passed"
