#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what landed there the way a
# distribution would: the desktop entry and the AppStream metadata through their validators,
# and every file that names another finding it.
# Usage: tests/validate-install.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1
id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_file() { [[ -f $usr/$1 ]] || fail "not installed: /usr/$1"; }

expect_file bin/kestrine
[[ -x $usr/bin/kestrine ]] || fail "/usr/bin/kestrine is not executable"
desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
expect_file "$desktop"
expect_file "$metainfo"
expect_file "share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 22 24 32 48 64 128 256; do
    expect_file "share/icons/hicolor/${size}x${size}/apps/$id.png"
done
expect_file share/man/man6/kestrine.6.gz

desktop-file-validate "$usr/$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$usr/$metainfo" || fail "appstreamcli validate $metainfo"

entry() { sed -n "s/^$1=//p" "$usr/$desktop"; }
[[ $(entry Exec) == kestrine ]] || fail "Exec is '$(entry Exec)', not the installed kestrine"
[[ $(entry Icon) == "$id" ]] || fail "Icon is '$(entry Icon)', not $id"
# X11 task bars match windows to the entry by their WM_CLASS, which Qt takes from the executable.
[[ $(entry StartupWMClass) == kestrine ]] || fail "StartupWMClass is not the executable's name"
[[ $(entry Terminal) == false ]] || fail "Terminal is not false"
[[ $(entry Categories) == Game\;* ]] || fail "Categories do not start with Game;"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/$metainfo" ||
    fail "the metadata does not launch $id.desktop"
grep -q "<id>$id</id>" "$usr/$metainfo" || fail "the metadata's id is not $id"
# Software centres link it, and AppStream 1.0's validator warns without it.
grep -Eq '<url type="homepage">https?://[^<]+</url>' "$usr/$metainfo" ||
    fail "the metadata names no home page"

manual=$(gzip -dc "$usr/share/man/man6/kestrine.6.gz")
[[ $manual == *'.TH KESTRINE 6'* ]] || fail "the man page is not kestrine(6)"
[[ $manual == *'takes no arguments'* ]] || fail "the man page does not say that it takes no arguments"

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "the installed tree is complete and valid"
