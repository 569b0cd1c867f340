#!/usr/bin/env bash
# A game program started where no folder holds the game's data: one message naming the
# folders tried, in the error box's words on standard error, exit code 3, and not a file
# created anywhere it could write.
# Usage: no-data-test.sh GAME WORKDIR INSTALLED_DATA_FOLDER
set -euo pipefail
game=$1 work=$2 installed=$3
name=$(basename "$game")
if [ -d "$installed/resources" ]; then
  echo "skipping: the game is installed on this machine ($installed), so data is always found"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work/tree/bin" "$work/tree/empty" "$work/tree/home" "$work/logs"
cp "$game" "$work/tree/bin/"
tree=$work/tree
export HOME=$tree/home XDG_DATA_HOME=$tree/home/data XDG_CONFIG_HOME=$tree/home/config XDG_CACHE_HOME=$tree/home/cache
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset GROCERUSH_DATA_DIR
before=$(cd "$tree" && find . | sort)

fail() { echo "FAIL: $*"; echo "--- standard error:"; cat "$work/logs/err"; exit 1; }
start() {
  set +e
  (cd "$tree/empty" && "$@" >"$work/logs/out" 2>"$work/logs/err")
  code=$?
  set -e
  [ "$code" -eq 3 ] || fail "exit code $code, expected 3"
  [ ! -s "$work/logs/out" ] || fail "it wrote to standard output"
  grep -q "^Error: The game's data was not found" "$work/logs/err" || fail "no clear message"
  [ "$(cd "$tree" && find . | sort)" = "$before" ] || fail "files were created: $(cd "$tree" && find . | sort)"
}
names() { grep -qF -- "  $1 ($2)" "$work/logs/err" || fail "the message does not name $1 ($2)"; }
omits() { if grep -qF -- "($1)" "$work/logs/err"; then fail "the message names ($1)"; fi; }

start "$tree/bin/$name"
names "$tree/empty" "the working folder"
names "$tree/bin/" "the program's folder"
names "$installed" "the installed data"

start "$tree/bin/$name" --data-dir "$tree/nowhere"
names "$tree/nowhere" "--data-dir"
omits "the working folder"

start env GROCERUSH_DATA_DIR="$tree/nowhere" "$tree/bin/$name" --fullscreen
names "$tree/nowhere" "GROCERUSH_DATA_DIR"
omits "the program's folder"
echo "no data: exit code 3, the folders tried named, nothing created, for $name"
