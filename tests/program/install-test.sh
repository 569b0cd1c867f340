#!/usr/bin/env bash
# What `cmake --install` puts in place, checked with the desktop's own validators: the
# programs, the data, the launcher and metainfo (with its screenshots), every icon size
# and the drawing, once, the manual page and the licence.
# Usage: install-test.sh BUILD_DIR WORKDIR APP_ID VERSION
set -euo pipefail
build=$1 work=$2 id=$3 version=$4
for tool in desktop-file-validate appstreamcli man identify xmllint; do
  command -v "$tool" >/dev/null || { echo "skipping: $tool is not installed"; exit 77; }
done
rm -rf "$work" && mkdir -p "$work"
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

fail() { echo "FAIL: $*"; exit 1; }
for program in aislerun aislerun42; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
done
data=$prefix/share/grocerush/resources
for file in images/titlescreen.png images/credits.png "audio/win/Wave Bank.xwb" "audio/win/Sound Bank.xsb" \
            fonts/fonts.conf; do
  [ -f "$data/$file" ] || fail "the data lacks $file"
done
# The icons live where the desktop looks for them, and nowhere else.
[ ! -e "$data/icons" ] || fail "the data folder holds a second copy of the icons"

desktop=$prefix/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no launcher"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the launcher"
grep -qx "Exec=aislerun" "$desktop" || fail "the launcher does not start aislerun"
grep -qx "Icon=$id" "$desktop" || fail "the launcher does not name the icon"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.txt" 2>&1 \
  || { cat "$work/appstream.txt"; fail "appstreamcli refuses the metainfo"; }
summary=$(xmllint --xpath 'string(/component/summary)' "$metainfo")
[ "${#summary}" -le 35 ] || fail "the summary has ${#summary} characters; software centres show 35"
# One screenshot for each script in docs/screenshots, each of them in the repository.
scripts=("$(dirname "$0")"/../../docs/screenshots/*.script)
shots=$(xmllint --xpath 'count(//screenshot)' "$metainfo")
[ "$shots" -eq "${#scripts[@]}" ] || fail "the metainfo lists $shots screenshots for ${#scripts[@]} scripts"
for script in "${scripts[@]}"; do
  name=$(basename "$script" .script)
  grep -q "/docs/screenshots/$name.png</image>" "$metainfo" || fail "the metainfo does not list $name.png"
  [ "$(identify -format '%wx%h' "${script%.script}.png")" = 1024x768 ] || fail "$name.png is not a 1024x768 picture"
done
xmllint --xpath '//developer[@id="io.github.grocerush"]/name' "$metainfo" >/dev/null || fail "the metainfo names no developer"
for colour in light dark; do
  xmllint --xpath "//branding/color[@scheme_preference=\"$colour\"]" "$metainfo" >/dev/null \
    || fail "the metainfo has no $colour branding colour"
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lacks release $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo names no launcher"

for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon has the wrong size"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
[ -f "$svg" ] || fail "no scalable icon"
xmllint --noout "$svg" || fail "the scalable icon is not well-formed"
grep -q '<svg' "$svg" || fail "the scalable icon is not an SVG drawing"

page=$prefix/share/man/man6/aislerun.6
[ -f "$page" ] || fail "no manual page"
MANWIDTH=80 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man.err" || fail "man cannot render the page"
[ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "the manual page has mistakes"; }
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS CONTROLLER FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^$heading" "$work/man.txt" || fail "the manual page has no $heading"
done
# Every option, key setting and file and variable the game reads, as rendered.
mentions=(--fullscreen --window "--data-dir DIR" "--save-dir DIR" --version "-h, --help"
  key_drive_up key_choose key_objectives key_bin key_pause key_console "Home or P" Backquote Escape Alt+Enter
  pad_choose pad_pause pad_leave picture_shape stick_dead_zone settings.cfg HighScores.txt gamecontrollerdb.txt
  GROCERUSH_DATA_DIR GROCERUSH_SAVE_DIR XDG_DATA_HOME XDG_CONFIG_HOME SDL_GAMECONTROLLERCONFIG_FILE SDL_RENDER_DRIVER)
for text in "${mentions[@]}"; do
  grep -qF -- "$text" "$work/man.txt" || fail "the manual page does not mention $text"
done
MANWIDTH=80 MANPATH=$prefix/share/man man 6 aislerun42 2>/dev/null | grep -q "aislerun42" \
  || fail "man 6 aislerun42 does not find the shared page"

for doc in LICENSE README.md; do
  [ -f "$prefix/share/doc/grocerush/$doc" ] || fail "share/doc/grocerush/$doc is missing"
done
grep -q "MIT License" "$prefix/share/doc/grocerush/LICENSE" || fail "the licence is not MIT's"
echo "installed tree complete; launcher, metainfo and manual page valid"
