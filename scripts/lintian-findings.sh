#!/usr/bin/env bash
# Reads lintian's output (one tag a line, without --info) and prints what is left of it once the
# tags of debian/lintian-release-tags are taken out: the findings, which must be none. The tags
# are filtered here rather than by lintian's --suppress-tags-from-file, since a lintian that does
# not know a tag named there (an older release's) stops at it. TAGS_FILE is the tree's own
# lintian-release-tags, that of the tree the package was built from (by default this checkout's).
# Usage: lintian ... 2>&1 | scripts/lintian-findings.sh [TAGS_FILE]
set -euo pipefail

# lintian says so when it runs as root; that is no finding about the package.
patterns=(-e '^running with root privileges is not recommended!$' -e '^$')
file=${1:-$(dirname "$0")/../debian/lintian-release-tags}
tags=$(sed -E 's/#.*//; s/[[:space:]]+//g; /^$/d' "$file" | paste -sd '|')
# "P: kestrine source: tag [debian/control:3]", "W: kestrine: tag ...", "I: kestrine changes: ..."
[[ -z $tags ]] || patterns+=(-e "^[A-Z]: [^ :]+( [a-z]+)?: ($tags)( |\$)")
grep -vE "${patterns[@]}" || true
