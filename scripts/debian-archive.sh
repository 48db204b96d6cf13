# Where the clean Debian systems of scripts/debian-check.sh and scripts/sbuild-check.sh come from,
# and what apt in them must be told about that archive. Sourced by both; it runs nothing itself.
#
# The mirror is DEBIAN_MIRROR where it is set, else the one this machine's apt already takes
# Debian's packages from, so that the checks use the machine's mirror or proxy and the repository
# names none.

# Prints the mirror's URI, e.g. the one serving this machine's Debian Packages index.
debian_mirror() {
    if [[ -n ${DEBIAN_MIRROR:-} ]]; then
        echo "${DEBIAN_MIRROR%/}"
        return
    fi
    local site
    # Origin and Label come from the Release files apt has fetched; the security archive's Label
    # is Debian-Security, and it holds no whole release.
    site=$(apt-get indextargets --format '$(SITE)' 'Identifier: Packages' 'Origin: Debian' \
        'Label: Debian' 2>/dev/null | head -n1) || true
    if [[ -z $site && -r /etc/os-release ]]; then
        # Before the first apt-get update there are no Release files: the entry of the
        # machine's own release, as sources.list names it, serves.
        site=$(. /etc/os-release && [[ ${ID:-} == debian && -n ${VERSION_CODENAME:-} ]] &&
            apt-get indextargets --format '$(SITE)' 'Identifier: Packages' \
                "Release: $VERSION_CODENAME" 2>/dev/null | head -n1) || true
    fi
    if [[ -z $site ]]; then
        echo "no Debian mirror in this machine's apt sources; set DEBIAN_MIRROR, e.g. to a mirror's .../debian" >&2
        return 1
    fi
    echo "${site%/}"
}

# Prints the apt options, one a line, that apt in a system of RELEASE from MIRROR needs: none, or,
# where the mirror's index of the release is past its Valid-Until date (a mirror that is no longer
# refreshed, a snapshot), that apt must not check that date, since it would refuse the index.
debian_apt_options() {
    local release=$1 mirror=$2 index valid until
    index=$(mktemp)
    if /usr/lib/apt/apt-helper download-file "$mirror/dists/$release/InRelease" "$index" >/dev/null 2>&1 ||
        /usr/lib/apt/apt-helper download-file "$mirror/dists/$release/Release" "$index" >/dev/null 2>&1; then
        valid=$(sed -n 's/^Valid-Until: *//p' "$index" | head -n1)
    else
        valid=
    fi
    rm -f "$index"
    [[ -n $valid ]] || return 0
    until=$(date -d "$valid" +%s 2>/dev/null) || return 0
    if ((until < $(date +%s))); then
        echo "note: $mirror's index of $release is past its Valid-Until ($valid); apt in its systems is told not to check that date" >&2
        echo 'Acquire::Check-Valid-Until "false";'
    fi
}
