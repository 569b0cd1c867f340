#!/usr/bin/env bash
# What `cmake --install` puts in place, checked with the desktop's own validators: the
# programs, the data, the launcher and metainfo, every icon size, the manual page and
# the licence.
# Usage: install-test.sh BUILD_DIR WORKDIR APP_ID VERSION
set -euo pipefail
build=$1 work=$2 id=$3 version=$4
for tool in desktop-file-validate appstreamcli man identify; do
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
            fonts/fonts.conf icons/128.png; do
  [ -f "$data/$file" ] || fail "the data lacks $file"
done

desktop=$prefix/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no launcher"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the launcher"
grep -qx "Exec=aislerun" "$desktop" || fail "the launcher does not start aislerun"
grep -qx "Icon=$id" "$desktop" || fail "the launcher does not name the icon"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lacks release $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo names no launcher"

for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon has the wrong size"
done

page=$prefix/share/man/man6/aislerun.6
[ -f "$page" ] || fail "no manual page"
MANWIDTH=80 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man.err" || fail "man cannot render the page"
[ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "the manual page has mistakes"; }
for heading in NAME SYNOPSIS OPTIONS FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^$heading" "$work/man.txt" || fail "the manual page has no $heading"
done
grep -q -- "--data-dir DIR" "$work/man.txt" || fail "the manual page does not show --data-dir"
MANWIDTH=80 MANPATH=$prefix/share/man man 6 aislerun42 2>/dev/null | grep -q "aislerun42" \
  || fail "man 6 aislerun42 does not find the shared page"

for doc in LICENSE copyright README.md; do
  [ -f "$prefix/share/doc/grocerush/$doc" ] || fail "share/doc/grocerush/$doc is missing"
done
grep -q "MIT License" "$prefix/share/doc/grocerush/LICENSE" || fail "the licence is not MIT's"
echo "installed tree complete; launcher, metainfo and manual page valid"
