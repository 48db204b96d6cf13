#!/usr/bin/env bash
# The packages of make package as Debian's checkers see them: the release's lintian, info and
# pedantic tags included, has nothing to say about the .dsc, the .deb and the .changes (overrides
# aside, each with its reason in debian/, and the tags of debian/lintian-release-tags, which
# scripts/lintian-findings.sh takes out); every compile and the link of the executable carried the
# flags that this release's dpkg-buildflags gives with hardening=+all, as debian/rules asks; and
# hardening-check finds them in the packaged executable.
# Usage: scripts/check-package.sh PACKAGE_DIR   (scripts/package.sh's OUT_DIR)
set -euo pipefail

out=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
one() { # the one file that the pattern names in $out
    local files=("$out"/$1)
    [[ ${#files[@]} -eq 1 && -f ${files[0]} ]] || { echo "FAIL: not one $1 in $out" >&2; exit 1; }
    echo "${files[0]}"
}
dsc=$(one 'kestrine_*.dsc')
deb=$(one 'kestrine_*.deb')
changes=$(one 'kestrine_*.changes')
source=$out/src/kestrine
builds=("$source"/obj-*/)
[[ ${#builds[@]} -eq 1 && -d ${builds[0]} ]] || { echo "FAIL: no dh build folder in $source" >&2; exit 1; }
build=${builds[0]%/}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

names="$(basename "$dsc") $(basename "$deb") $(basename "$changes")"
echo "lintian $(lintian --print-version) --display-info --pedantic $names:"
status=0
lintian --fail-on none --display-info --pedantic "$dsc" "$deb" "$changes" >"$tmp/lintian.log" 2>&1 ||
    status=$?
tags=$(scripts/lintian-findings.sh "$source/debian/lintian-release-tags" <"$tmp/lintian.log")
echo "${tags:-(nothing)}"
if ((status)); then
    fail "lintian (exit status $status)"
elif [[ -n $tags ]]; then
    # What each tag means, as lintian --info would have said.
    lintian-explain-tags $(sed -nE 's/^[A-Z]: [^ :]+( [a-z]+)?: ([^ ]+).*/\2/p' <<<"$tags" | sort -u) || true
    fail "lintian has something to say"
fi

# The source package holds every file of the tree that make package copied, so that what
# sbuild and Debian build is what was tested here; debian/source/options keeps build folders out
# by name, and a pattern too wide would drop sources. Only git's own files stay out by default.
tarball=$(one 'kestrine_*.tar.xz')
missing=$(comm -23 <(git ls-files | grep -vxF .gitignore |
    while IFS= read -r file; do [[ -e $file ]] && echo "$file"; done | sort) \
    <(tar -tJf "$tarball" | cut -d/ -f2- | grep -v '/$' | sort))
[[ -z $missing ]] || fail "the source package lacks files of the tree: $(echo $missing)"

# The same call as debian/rules' (through dh), from the source folder, whose path
# dpkg-buildflags maps away.
buildflags() { (cd "$source" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
read -ra compile_flags <<<"$(buildflags CPPFLAGS) $(buildflags CXXFLAGS)"
read -ra link_flags <<<"$(buildflags LDFLAGS)"
commands=$(ninja -C "$build" -t commands app/kestrine)
compiles=0
while IFS= read -r command; do
    if [[ $command == *' -c '* ]]; then
        compiles=$((compiles + 1))
        flags=("${compile_flags[@]}")
    elif [[ $command == *' -o app/kestrine '* ]]; then
        flags=("${link_flags[@]}")
    else
        continue
    fi
    missing=()
    for flag in "${flags[@]}"; do
        [[ " $command " == *" $flag "* ]] || missing+=("$flag")
    done
    output=$(sed -E 's/.* -o ([^ ]+) .*/\1/' <<<"$command")
    ((${#missing[@]} == 0)) || fail "$output was built without ${missing[*]}"
done <<<"$commands"
((compiles > 0)) || fail "ninja lists no compile for app/kestrine in $build"

dpkg-deb -x "$deb" "$tmp/root"
report=$(hardening-check "$tmp/root/usr/games/kestrine" | tail -n +2 || true)
echo "hardening-check /usr/games/kestrine:"
echo "$report"
verdict() { sed -n "s/^ *$1: //p" <<<"$report"; }
for feature in 'Position Independent Executable' 'Stack protected' 'Read-only relocations' \
    'Immediate binding'; do
    [[ $(verdict "$feature") == yes ]] || fail "hardening-check: $feature: $(verdict "$feature")"
done
# hardening-check sees _FORTIFY_SOURCE only where the compiler could check a call against a
# buffer of known size; this program's memcpy calls all fill buffers sized at run time. So "only
# unprotected functions" passes too: the loop above checked that every compile had the define.
case $(verdict 'Fortify Source functions') in
yes | 'no, only unprotected functions found!') ;;
*) fail "hardening-check: Fortify Source functions: $(verdict 'Fortify Source functions')" ;;
esac
if [[ " ${compile_flags[*]} " == *' -fstack-clash-protection '* ]]; then
    [[ $(verdict 'Stack clash protection') != no* ]] ||
        fail "hardening-check: Stack clash protection: $(verdict 'Stack clash protection')"
fi
if [[ " ${compile_flags[*]} " == *' -fcf-protection '* ]]; then
    # The linker marks an executable IBT and SHSTK only when every object in it is marked, the C
    # runtime's start files included; where the release's start files are not (Debian 13's
    # glibc), no program can show it, so each object of the program's own must carry the mark.
    cet='x86 feature: IBT, SHSTK'
    start_files=$(readelf -n "$(${CXX:-c++} -print-file-name=Scrt1.o)" 2>/dev/null || true)
    if [[ $start_files == *"$cet"* ]]; then
        [[ $(verdict 'Control flow integrity') == yes ]] ||
            fail "hardening-check: Control flow integrity: $(verdict 'Control flow integrity')"
    else
        echo "(the C runtime's start files carry no $cet mark; checking the program's own objects)"
        objects=0
        while IFS= read -r object; do
            objects=$((objects + 1))
            readelf -n "$object" | grep -q "$cet" || fail "$object is not marked $cet"
        done < <(find "$build" -name '*.o')
        ((objects > 0)) || fail "no object files in $build"
    fi
fi

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "the packages are lintian-clean and built with dpkg-buildflags' hardening"
