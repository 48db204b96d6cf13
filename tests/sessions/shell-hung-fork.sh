#!/usr/bin/env bash
# Run in gnome-session.sh's session: has the shell fork a child that never gets to exec, as its
# start of ibus-daemon now and then does on a loaded machine, and passes where the shell answers
# again within ten seconds.
set -euo pipefail
eval_js() {
    gdbus call --timeout 10 --session -d org.gnome.Shell -o /org/gnome/Shell \
        -m org.gnome.Shell.Eval "$1"
}
started=$SECONDS
eval_js "const GLib = imports.gi.GLib;
    GLib.spawn_async(null, ['true'], null,
        GLib.SpawnFlags.SEARCH_PATH | GLib.SpawnFlags.DO_NOT_REAP_CHILD, () => { for (;;); });
    'forked'" | grep -q forked
eval_js "'answering'" | grep -q answering
echo "the shell answered again after $((SECONDS - started)) s"
