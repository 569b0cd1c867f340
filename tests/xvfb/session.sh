# What the tests under a real X server share: the server and its window manager, and
# the game's window found, waited for and asked about as a player's desktop would.
# Sourced by a test that has set $work (its folder); begin_session RESOURCES makes that
# folder, start_x SIZE starts the server.

# Skips the test (77) where a tool it needs is missing, and makes its folder afresh with
# the game's resources; whatever it starts in the background ends with it.
begin_session() { # RESOURCES
  for tool in Xvfb openbox xdotool xwininfo import identify; do
    command -v "$tool" >/dev/null || { echo "skipping: $tool is not installed"; exit 77; }
  done
  rm -rf "$work" && mkdir -p "$work" && ln -s "$1" "$work/resources"
  pids=()
  trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
}

# The server takes the first display number that is free, as it claims it: two tests
# started at once never pick the same one.
start_x() { # SCREEN_SIZE
  Xvfb -displayfd 1 -screen 0 "${1}x24" -nolisten tcp >"$work/display" 2>"$work/xvfb.log" & xvfb=$!
  pids+=("$xvfb")
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 & pids+=($!)
  sleep 1
}

# The game's window. While the game starts, SDL replaces its X window with another when
# it tries a renderer that needs one of another kind, so a window found a moment ago may
# be gone when it is asked about (BadWindow): the window counts once it is the only one
# of the game's on the screen, the same for a second, and every question below looks it
# up afresh if it has gone all the same.
viewable_windows() {
  for id in $(xdotool search --onlyvisible --name '^Grocerush$' 2>/dev/null); do
    if [[ $(xwininfo -id "$id" 2>/dev/null) == *"Map State: IsViewable"* ]]; then echo "$id"; fi
  done
}
find_window() {
  local seen='' same=0 now
  for _ in $(seq 600); do
    now=$(viewable_windows)
    if [ -n "$now" ] && [ "$now" = "$seen" ] && [ "$(wc -l <<<"$now")" -eq 1 ]; then
      same=$((same + 1))
      if ((same >= 10)); then window=$now; return 0; fi
    else
      same=0 seen=$now
    fi
    sleep 0.1
  done
  echo "$1: no single window of the game's settled (windows: ${now:-none})"; cat "$work/game.err"; exit 1
}
# Keys reach the game once it runs its frames: until it has drawn something, a press
# and its release can land in one frame and count for nothing.
wait_drawn() {
  for _ in $(seq 300); do
    on_window import -window {} "$work/frame.png"
    [ "$(identify -format '%[fx:maxima]' "$work/frame.png")" != 0 ] && return 0
    sleep 0.1
  done
  echo "$1: the game drew nothing"; exit 1
}
# Runs an X command about the window ({} in its arguments stands for the window) and
# keeps its output in $answer.
on_window() {
  for _ in 1 2 3 4 5; do
    answer=$("${@//\{\}/$window}" 2>"$work/x.err") && return 0
    find_window "the window went away under '$1'"
  done
  echo "'$*' kept failing: $(cat "$work/x.err")"; exit 1
}

# Whether the window comes to have the size WIDTHxHEIGHT within about TRIES tenths of a
# second ($size is the last size seen).
comes_to_size() {
  for _ in $(seq "$2"); do
    on_window xwininfo -id {}
    size=$(awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}' <<<"$answer")
    [ "$size" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
expect_size() { comes_to_size "$1" 150 || { echo "$2: window is $size, expected $1"; exit 1; }; }
# Presses keys (xdotool's words) until the window has the size wanted. The game looks at
# the keys once a frame, and on a machine busy with other builds a press can come and
# go between two frames unseen: after a long wait without the change it is pressed
# again, three times at most.
press_until_size() {
  local wanted=$1 what=$2
  shift 2
  for _ in 1 2 3; do
    on_window xdotool windowactivate --sync {} "$@"
    comes_to_size "$wanted" 200 && return 0
  done
  echo "$what: window is $size, expected $wanted"; exit 1
}
