#!/usr/bin/env bash
# A game program's command line as a player meets it: --version, --help (with the data
# folder and high-score file it would use), and a wrong option.
# Usage: options-test.sh GAME REPOSITORY WORKDIR VERSION
set -euo pipefail
game=$1 root=$2 work=$3 version=$4
name=$(basename "$game")
rm -rf "$work" && mkdir -p "$work/empty" "$work/home"
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config XDG_CACHE_HOME=$work/home/cache
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset GROCERUSH_DATA_DIR

fail() { echo "FAIL: $*"; echo "--- standard output:"; cat "$work/out"; echo "--- standard error:"; cat "$work/err"; exit 1; }
run() {
  set +e
  "$@" >"$work/out" 2>"$work/err"
  code=$?
  set -e
}
says() { grep -qF -- "$2" "$work/$1" || fail "$1 does not say '$2'"; }
has_line() { grep -qxF -- "$1" "$work/out" || fail "no line '$1'"; }

cd "$work/empty"
run "$game" --version
[ "$code" -eq 0 ] || fail "--version exited with $code"
[ "$(cat "$work/out")" = "$name (Grocerush) $version" ] || fail "--version printed the wrong line"
[ ! -s "$work/err" ] || fail "--version wrote to standard error"

run "$game" --help
[ "$code" -eq 0 ] || fail "--help exited with $code"
says out "Usage: $name [OPTION]..."
for option in --fullscreen --window "--data-dir DIR" "--save-dir DIR" --version --help; do says out "$option"; done
says out "High scores:  "
has_line "Settings:     $XDG_CONFIG_HOME/grocerush/settings.cfg"
[ ! -s "$work/err" ] || fail "--help wrote to standard error"

for wrong in --no-such-option -x stray-argument "--data-dir"; do
  run "$game" $wrong
  [ "$code" -eq 2 ] || fail "'$wrong' exited with $code, expected 2"
  [ ! -s "$work/out" ] || fail "'$wrong' wrote to standard output"
  head -n 1 "$work/err" | grep -q "^$name: " || fail "'$wrong': the first line does not name the program"
  says err "Usage: $name [OPTION]..."
done

# Where the data is found, as --help reports it: beside the program (a build tree holds
# it by a link), the command line's and the environment's choice, the working folder.
run "$game" --help
has_line "Data in use:  $(cd "$(dirname "$game")" && pwd)/"
run "$game" --help --data-dir "$root"
has_line "Data in use:  $root/"
GROCERUSH_DATA_DIR=$root run "$game" --help
has_line "Data in use:  $root/"
run "$game" --help --data-dir "$work/empty"
has_line "Data in use:  none found"
cd "$root"
run "$game" --help
has_line "Data in use:  the working folder"
[ -z "$(find "$work/empty" "$work/home" -mindepth 1)" ] || fail "--help created files"
echo "--version, --help, wrong options and the data folder in use all as expected for $name"
