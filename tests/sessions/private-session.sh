# Sourced by the Wayland session scripts (wayland-session.sh, gnome-session.sh, kwin-session.sh),
# and by atspi-session.sh and orca-session.sh for run_test.
# need_qt_platform ends the script as skipped where Qt cannot load one of its platforms.
# start_private_session makes $session, a private XDG_RUNTIME_DIR with a home inside it, and
# leaves nothing of the caller's X11 or Wayland session in the environment; when the script exits,
# its stop_compositor (where it defines one) runs first, then every background job of the script
# is ended and $session goes. run_test runs the test itself.
#
# Whoever reads the script's output (CTest) waits until every process holding it has closed it,
# not only for the script: a background job of the script sends its output to a file of
# $session, never to the script's own, and the script ends within bounded time whatever its jobs
# and the test leave running.

# Exits 77, which CTest counts as skipped, with the reason.
skip() {
    echo "SKIP: $*"
    exit 77
}

# need_qt_platform NAME PACKAGE INSTALLER: skips where Qt has no platform NAME, as QT_QPA_PLATFORM
# names it. Asked for a platform it lacks, a Qt client refuses to start and lists the platforms it
# has by those names, whatever their plugins' files are called: Qt 6.4 and 6.8 load wayland from
# platforms/libqwayland-generic.so, Qt 6.11 from platforms/libqwayland.so. The client is Qt's own
# qtdiag (qt6-tools-dev-tools, which the build's qt6-tools-dev brings). An answer without the list
# fails the script, as one that Qt has worded anew.
need_qt_platform() {
    local name=$1 package=$2 installer=$3 bins diag answer offered
    bins=$(qtpaths6 --query QT_INSTALL_BINS 2>/dev/null) || bins=/usr/lib/qt6/bin
    diag=$bins/qtdiag6
    [[ -x $diag ]] || skip "$diag, which tells the platforms Qt has, is not installed" \
        "(qt6-tools-dev-tools; the build installs it)"
    # Qt aborts there: no core file, and no word of the shell's about it.
    answer=$( (ulimit -c 0; QT_QPA_PLATFORM=kestrine-none "$diag" 2>&1 >/dev/null) 2>/dev/null) || true
    offered=$(sed -n 's/^Available platform plugins are: \(.*\)\.$/\1/p' <<<"$answer")
    if [[ -z $offered ]]; then
        echo "FAIL: $diag, asked for a platform that Qt lacks, did not list those it has:"
        echo "$answer"
        exit 1
    fi
    [[ ", $offered, " == *", $name, "* ]] \
        || skip "Qt's $name platform is not installed ($package; $installer installs it): Qt has $offered"
}

# Seconds that a process of the session has between SIGTERM and SIGKILL, and that a Qt Test suite
# has between printing its totals and ending (some tenths of a second, under the sanitizers too).
# The check of the session's own end (session-ends.sh) shortens them, to take seconds, not tens.
session_grace=${KESTRINE_SESSION_GRACE:-5}
test_grace=${KESTRINE_TEST_GRACE:-10}

process_name() {
    cat "/proc/$1/comm" 2>/dev/null || echo "process"
}

# running PID: whether PID is there and not a zombie.
running() {
    local fields
    { read -r fields <"/proc/$1/stat"; } 2>/dev/null || return 1
    fields=${fields##*) }
    [[ ${fields%% *} != Z ]]
}

# descendants PID...: every process below those given, as long as it is still their descendant.
descendants() {
    local -A children=()
    local stat fields pid ppid queue=("$@") found=()
    for stat in /proc/[0-9]*/stat; do
        { read -r fields <"$stat"; } 2>/dev/null || continue
        pid=${stat#/proc/}
        pid=${pid%/stat}
        fields=${fields##*) }
        ppid=${fields#* }
        ppid=${ppid%% *}
        children[$ppid]+=" $pid"
    done
    while ((${#queue[@]})); do
        pid=${queue[0]}
        queue=("${queue[@]:1}")
        for ppid in ${children[$pid]:-}; do
            found+=("$ppid")
            queue+=("$ppid")
        done
    done
    echo "${found[@]}"
}

# end_processes PID...: SIGTERM, then SIGKILL for those still running session_grace seconds later.
end_processes() {
    (($#)) || return 0
    local pid left=("$@") still i
    kill -TERM "$@" 2>/dev/null || true
    for ((i = 0; i < session_grace * 20; i++)); do
        still=()
        for pid in "${left[@]}"; do
            if running "$pid"; then
                still+=("$pid")
            fi
        done
        ((${#still[@]})) || return 0
        left=("${still[@]}")
        sleep 0.05
    done
    for pid in "${left[@]}"; do
        echo "kestrine: $(process_name "$pid") ($pid) had not ended ${session_grace} s after SIGTERM; killed it"
    done
    kill -KILL "${left[@]}" 2>/dev/null || true
}

# write_holders TARGET: sets holders to the processes but this shell that hold TARGET open for
# writing; TARGET as /proc/PID/fd names it, pipe:[INODE] or a path. Run in this shell, with find's
# list in a file, so that no subshell of its own is among them.
write_holders() {
    local pattern=$1 link pid fd flags
    pattern=${pattern//\\/\\\\}
    pattern=${pattern//\*/\\*}
    pattern=${pattern//\?/\\?}
    pattern=${pattern//\[/\\[}
    pattern=${pattern//\]/\\]}
    # Processes that end meanwhile make find fail; the others are listed.
    find /proc/[0-9]*/fd -maxdepth 1 -lname "$pattern" >"$session/holders" 2>/dev/null || true
    holders=()
    while IFS= read -r link; do
        pid=${link#/proc/}
        pid=${pid%%/*}
        fd=${link##*/}
        [[ $pid == "$$" ]] && continue
        { read -r _ && read -r _ flags; } 2>/dev/null <"/proc/$pid/fdinfo/$fd" || continue
        if ((8#$flags & 3)) && [[ " ${holders[*]} " != *" $pid "* ]]; then
            holders+=("$pid")
        fi
    done <"$session/holders"
}

# The pipes that the script writes its output to, and who else held them when the session began
# (the script's callers).
output_pipes() {
    local fd target
    output_targets=()
    for fd in 1 2; do
        target=$(readlink "/proc/$$/fd/$fd") || continue
        if [[ $target == pipe:* || $target == socket:* ]] \
            && [[ " ${output_targets[*]} " != *" $target "* ]]; then
            output_targets+=("$target")
        fi
    done
    initial_holders=()
    for target in "${output_targets[@]}"; do
        write_holders "$target"
        initial_holders+=("${holders[@]}")
    done
}

# Ends whatever the session left behind that still holds the script's output: a descendant of a
# job that outlived it, a child of the test's.
release_output() {
    local target pid left=()
    for target in "${output_targets[@]}"; do
        write_holders "$target"
        for pid in "${holders[@]}"; do
            [[ " ${initial_holders[*]} ${left[*]} " == *" $pid "* ]] || left+=("$pid")
        done
    done
    for pid in "${left[@]}"; do
        echo "kestrine: $(process_name "$pid") ($pid), left by the session, still held its output; ended it"
    done
    end_processes "${left[@]}"
}

# Shows a process's threads: each one's name and where in the kernel it waits, and its stacks
# where gdb can attach to it.
show_threads() {
    local task
    for task in /proc/"$1"/task/*; do
        echo "  thread ${task##*/} $(cat "$task/comm" 2>/dev/null), waiting in $(cat "$task/wchan" 2>/dev/null)"
    done
    if command -v gdb >/dev/null; then
        timeout 60 gdb -p "$1" -batch -nx -ex 'thread apply all bt' </dev/null 2>/dev/null \
            | grep -E '^(Thread|#)'
    fi
}

# run_test COMMAND...: runs the test with its output passed on as it comes, and sets status to its
# exit status. A Qt Test suite that has printed its totals and not ended test_grace seconds later
# has hung on its way out: its threads are shown, it is ended, and status is 1. Where the test has
# ended but something it started still holds its output session_grace seconds later, that is said
# and ended; status stays the test's.
run_test() {
    local output=$session/test-output pid out line='' part code totals='' ended='' verdict='' holder
    mkfifo "$output"
    "$@" >"$output" &
    pid=$!
    exec {out}<"$output"
    while :; do
        if IFS= read -r -t 1 -u "$out" part; then
            line+=$part
            printf '%s\n' "$line"
            if [[ $line == '********* Finished testing of '* ]]; then
                totals=$SECONDS
            fi
            line=
        else
            code=$?
            line+=$part
            if ((code <= 128)); then
                [[ -z $line ]] || printf '%s\n' "$line"
                break
            fi
        fi
        if running "$pid"; then
            if [[ -n $totals ]] && ((SECONDS - totals >= test_grace)); then
                verdict=hung
                break
            fi
        else
            ended=${ended:-$SECONDS}
            if ((SECONDS - ended >= session_grace)); then
                verdict=lingering
                break
            fi
        fi
    done
    if [[ $verdict == hung ]]; then
        echo "FAIL: ${1##*/} printed its totals but had not ended ${test_grace} s later; its threads:"
        show_threads "$pid"
        end_processes "$pid" $(descendants "$pid")
    elif [[ $verdict == lingering ]]; then
        write_holders "$output"
        for holder in "${holders[@]}"; do
            echo "kestrine: the test has ended, but $(process_name "$holder") ($holder), which it" \
                "started, still held its output ${session_grace} s later; ended it"
        done
        end_processes "${holders[@]}" $(descendants "${holders[@]}")
    fi
    exec {out}<&-
    rm -f "$output"
    status=0
    # Without bash's word of a job it killed: the lines above say it.
    { wait "$pid" || status=$?; } 2>/dev/null
    if [[ $verdict == hung ]]; then
        status=1
    fi
}

end_private_session() {
    # Whatever fails here, the script's status stays the one it exits with; a signal now does not
    # cut the cleaning short.
    set +e
    trap '' TERM INT HUP
    # Quietly: a compositor may crash as it ends (GNOME Shell 43 now and then does where an
    # AT-SPI client was connected), and what it did until then stands.
    if declare -F stop_compositor >/dev/null; then
        stop_compositor 2>/dev/null
    fi
    local left
    left=$(jobs -p)
    end_processes $left $(descendants $left)
    wait 2>/dev/null
    release_output
    rm -rf "$session"
}

# begin_session: makes $session, a folder of the script's own that goes when the script exits, as
# its jobs end then; start_private_session begins with it.
begin_session() {
    session=$(mktemp -d)
    chmod 700 "$session"
    output_pipes
    trap end_private_session EXIT
    # Ended by a signal, the script still ends its session.
    trap 'exit 143' TERM
    trap 'exit 130' INT
    trap 'exit 129' HUP
}

start_private_session() {
    begin_session
    unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XAUTHORITY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP \
        QT_QPA_PLATFORMTHEME QT_WAYLAND_DECORATION QT_WAYLAND_DISABLE_WINDOWDECORATION \
        QT_WAYLAND_SHELL_INTEGRATION
    export XDG_RUNTIME_DIR=$session HOME=$session/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
    export XDG_CACHE_HOME=$HOME/.cache
    mkdir -p "$HOME"
}
