# Sourced by the tests under a real X server: start_xvfb WORK starts one, points DISPLAY
# at it and waits until it answers. Its process, and every process the test adds to
# `pids`, is killed when the test ends.
start_xvfb() {
  local work=$1
  # The server takes the first display number that is free, as it claims it: two tests
  # started at once never pick the same one.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids=("$!")
  trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
}
