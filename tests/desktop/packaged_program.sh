#!/usr/bin/env bash
# The program as the Debian package lays it out, in a staged root: started through /usr/bin/piano with
# no recorded installation, it makes the user's own data folder, keeps everything it writes there,
# writes nothing under /usr and records nothing in the registry.
#   packaged_program.sh <build dir> <source dir>
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr/lib/piano --component Unspecified >/dev/null
DESTDIR="$root" cmake --install "$build" --component package >/dev/null

[ -L "$root/usr/bin/piano" ] && [ -x "$root/usr/bin/piano" ] || fail "no command /usr/bin/piano"
for file in lib/piano/packaged lib/piano/resource.skn lib/piano/libnotewire.so lib/piano/Key \
  share/applications/piano.desktop share/man/man1/piano.1.gz share/icons/hicolor/256x256/apps/piano.png; do
  [ -f "$root/usr/$file" ] || fail "the package has no /usr/$file"
done
[ ! -e "$root/usr/lib/piano/share" ] || fail "the per-user desktop files are in the package"
grep -q "^/usr/lib/piano/伴奏/" "$root/usr/lib/piano/TkbFile" || fail "TkbFile does not name the installed patterns"

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" TMPDIR="$work/tmp"
export NOTEWIRE_CAPTURE="$work/capture.txt" NOTEWIRE_MIDI_API=none
mkdir -p "$HOME" "$TMPDIR"
unset QT_QPA_PLATFORM
(cd "$root/usr" && find . -type f -exec md5sum {} + | sort) >"$work/shipped.before"

xvfb-run -a -s '-screen 0 800x600x24' bash -c '
  "$1" & pid=$!
  sleep 3
  kill -0 $pid || { echo "piano did not keep running"; exit 1; }
  kill -TERM $pid
  wait $pid; echo "exit=$?" >"$2/exit"' _ "$root/usr/bin/piano" "$work"

grep -qx "exit=0" "$work/exit" || fail "piano did not end cleanly: $(cat "$work/exit")"
data="$XDG_DATA_HOME/piano"
grep -q '^MaxMin=0' "$data/Piano" || fail "settings not written into the user's folder"
cmp -s "$data/Key" "$root/usr/lib/piano/Key" || fail "the user's key map is not the shipped one"
[ -f "$data/TkbFile" ] && [ -f "$data/Files" ] || fail "lists not kept in the user's folder"
[ ! -e "$XDG_CONFIG_HOME/Brenvik.conf" ] || fail "the packaged program wrote the registry"
(cd "$root/usr" && find . -type f -exec md5sum {} + | sort) >"$work/shipped.after"
diff "$work/shipped.before" "$work/shipped.after" >&2 || fail "the shipped files changed"
head -1 "$NOTEWIRE_CAPTURE" | grep -q ' open -1$' || fail "device -1 not opened first"
echo "packaged program kept its files in $data and left /usr as it was"
