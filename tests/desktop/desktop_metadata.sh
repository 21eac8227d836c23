#!/usr/bin/env bash
# The desktop entry, the AppStream metainfo, the icons and the manual page pass the validators the
# desktop's own tools use, and a per-user installation carries them.
#   desktop_metadata.sh <build dir> <source dir>
set -euo pipefail
build=$1 source=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$source/app/share/piano.desktop" || fail "desktop entry refused"
metainfo=("$build"/desktop/*.metainfo.xml)
appstreamcli validate --no-net --pedantic "${metainfo[0]}" || fail "metainfo refused"
# Warnings about the page's macros or characters groff cannot set are faults too.
warnings="$(groff -k -man -ww -z -Tutf8 "$source/app/share/piano.1" 2>&1)"
[ -z "$warnings" ] || fail "manual page: $warnings"

for size in 16 22 24 32 48 64 128 256; do
  icon="$build/desktop/icons/hicolor/${size}x${size}/apps/piano.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $icon is not ${size}x${size}"
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/Piano" >/dev/null
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" "$source/scripts/register-install" "$work/Piano" >/dev/null
entry="$work/data/applications/piano.desktop"
desktop-file-validate "$entry" || fail "the installed desktop entry is refused"
grep -qxF "Exec=\"$work/Piano/piano\"" "$entry" || fail "the entry does not start the installed program"
for file in metainfo/"$(basename "${metainfo[0]}")" man/man1/piano.1 icons/hicolor/48x48/apps/piano.png \
  icons/hicolor/scalable/apps/piano.svg; do
  [ -f "$work/data/$file" ] || fail "$file not installed for the user"
done
echo "desktop entry, metainfo, icons and manual page valid and installed"
