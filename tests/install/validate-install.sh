#!/usr/bin/env bash
# Checks an installed Kestrine the way a distribution would: the desktop entry and the AppStream
# metadata through their validators, and every file that names another finding it. Given a build
# folder, it installs the build into a temporary DESTDIR and checks that; given /, it checks the
# system's own installation, that of the Debian package, whose changelog and copyright it checks
# too. Either way debian/'s copyright must carry LICENSE whole, and debian/changelog must parse
# and give the version that CMake builds.
# Usage: tests/install/validate-install.sh BUILD_DIR|/ APP_ID BINDIR
set -euo pipefail

build=$1
id=$2
bindir=$3
source=$(cd "$(dirname "$0")/../.." && pwd)
if [[ $build == / ]]; then
    root=
else
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
fi
usr=$root/usr
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_file() { [[ -f $usr/$1 ]] || fail "not installed: /usr/$1"; }

expect_file "$bindir/kestrine"
[[ -x $usr/$bindir/kestrine ]] || fail "/usr/$bindir/kestrine is not executable"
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
# Menus and software centres show the entry and the metadata in each language the program speaks.
for language in de es fr it pt_BR ja ko zh_CN zh_TW ru pl ar he; do
    [[ -n $(entry "Comment\\[$language\\]") ]] || fail "the desktop entry has no Comment[$language]"
    [[ -n $(entry "GenericName\\[$language\\]") ]] || fail "the desktop entry has no GenericName[$language]"
    grep -q "<summary xml:lang=\"$language\">" "$usr/$metainfo" ||
        fail "the metadata has no summary in $language"
    [[ $(grep -c "<p xml:lang=\"$language\">" "$usr/$metainfo") == 2 ]] ||
        fail "the metadata's description is not in $language"
done
# Software centres link it, and AppStream 1.0's validator warns without it.
grep -Eq '<url type="homepage">https?://[^<]+</url>' "$usr/$metainfo" ||
    fail "the metadata names no home page"

manual=$(gzip -dc "$usr/share/man/man6/kestrine.6.gz")
[[ $manual == *'.TH KESTRINE 6'* ]] || fail "the man page is not kestrine(6)"
[[ $manual == *'takes no arguments'* ]] || fail "the man page does not say that it takes no arguments"

# Debian's machine-readable copyright carries the whole licence, each line indented by one space.
copyright=$source/debian/copyright
[[ $(head -1 "$copyright") == 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ]] ||
    fail "debian/copyright is not in Debian's machine-readable format"
grep -qx 'License: Expat' "$copyright" || fail "debian/copyright names no Expat licence"
while IFS= read -r line; do
    [[ -z $line ]] && line=.
    grep -qxF " $line" "$copyright" || { fail "debian/copyright lacks the licence's line '$line'"; break; }
done < <(sed '1,/^Copyright (c)/d' "$source/LICENSE" | sed '1{/^$/d}')
# dpkg-parsechangelog only warns about a malformed entry; any warning is a failure here. A native
# package's version is the program's own.
parsed=$(dpkg-parsechangelog -l "$source/debian/changelog" 2>&1) && [[ $parsed != *warning* ]] ||
    fail "dpkg-parsechangelog: $parsed"
version=$(sed -nE '/^project\(/,/\)/s/^ *VERSION ([0-9.]+)$/\1/p' "$source/CMakeLists.txt")
[[ $(sed -n 's/^Version: //p' <<<"$parsed") == "$version" ]] ||
    fail "debian/changelog's version is not CMake's $version"
if [[ -z $root ]]; then
    cmp -s "$copyright" "$usr/share/doc/kestrine/copyright" ||
        fail "/usr/share/doc/kestrine/copyright is not debian/copyright"
    [[ $(gzip -dc "$usr/share/doc/kestrine/changelog.gz") == "$(cat "$source/debian/changelog")" ]] ||
        fail "/usr/share/doc/kestrine/changelog.gz is not debian/changelog"
fi

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "the installed tree${root:+ of the build} is complete and valid"
