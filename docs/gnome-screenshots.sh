#!/usr/bin/env bash
# Regenerates the GNOME Shell screenshots under docs/: gnome-shell.png, the program's four kinds of
# window (the main window, Slayer, About and Slayer's rank message) beside a GTK dialog (zenity
# --info), and gnome-shell-beside-gtk@2x.png, the top of the same at a scale of 2. The build is
# installed into a folder of its own that XDG_DATA_DIRS names, so that the shell matches the
# windows to the desktop entry and its icon as it does an installed program's, and names it
# "Kestrine" in the top bar. Each shot runs in a tests/sessions/gnome-session.sh session; the
# program is driven through the shell's virtual keyboard and pointer and the windows placed through
# its Eval, and the picture comes from the shell's Screenshot interface. The scale-2 shot needs a
# virtual monitor of 2560x1600, set to scale 2 through the shell's DisplayConfig; the session
# script's monitor is 1280x800, so it runs from a copy of the script with the size changed.
# Needs: make build, make desktop-check's packages (scripts/install-deps.sh test desktop), zenity.
# SHOT_LANGUAGE=ar (or he) takes the program's windows in that language, mirrored, as
# gnome-shell-ar.png, at a scale of 1 only.
# Usage: docs/gnome-screenshots.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${KESTRINE_SHOT_SCALE:-} ]]; then
    scale=$KESTRINE_SHOT_SCALE
    shell() {
        gdbus call --timeout 10 --session -d org.gnome.Shell -o /org/gnome/Shell \
            -m org.gnome.Shell.Eval "$1"
    }
    # Eval's answer as the bare string the script returned.
    ask() { shell "$1" | sed -E "s/^\(true, '\"?//; s/\"?'\)\$//"; }
    wait_for_window() {
        for _ in $(seq 150); do
            [[ $(ask "global.display.list_all_windows().some(w => w.get_title() === '$1')") \
                == true ]] && { sleep 0.5; return 0; }
            sleep 0.1
        done
        echo "no window named '$1' appeared" >&2
        return 1
    }
    # Places a window's frame, in logical pixels, and gives it the focus.
    place() {
        ask "const w = global.display.list_all_windows().find(w => w.get_title() === '$1');
            w.move_frame(true, $2 * $unit, $3 * $unit); w.activate(global.get_current_time()); 'ok'" \
            >/dev/null
        sleep 0.3
    }
    # The shell's virtual devices drop what they are sent while they are new, so each is first
    # sent something that does nothing: a Shift, and a click on the main window's empty part.
    # GNOME Shell 51 has no Clutter.get_default_backend; the stage's context gives the backend
    # there.
    ask "const C = imports.gi.Clutter;
        const backend = global.stage.context?.get_backend() ?? C.get_default_backend();
        const seat = backend.get_default_seat();
        global.kKeys = seat.create_virtual_device(C.InputDeviceType.KEYBOARD_DEVICE);
        global.kPointer = seat.create_virtual_device(C.InputDeviceType.POINTER_DEVICE);
        'ok'" >/dev/null
    keys() {
        local key
        for key in "$@"; do
            ask "const C = imports.gi.Clutter; const t = imports.gi.GLib.get_monotonic_time();
                global.kKeys.notify_keyval(t, C.KEY_$key, C.KeyState.PRESSED);
                global.kKeys.notify_keyval(t + 1000, C.KEY_$key, C.KeyState.RELEASED); 'ok'" \
                >/dev/null
            sleep 0.15
        done
    }
    # A click at logical pixels from a window's top left corner.
    click() {
        local x=$(($2 * unit)) y=$(($3 * unit)) at
        for _ in $(seq 50); do
            at=$(ask "const w = global.display.list_all_windows().find(w => w.get_title() === '$1');
                const r = w.get_frame_rect(); const [px, py] = global.get_pointer();
                const x = r.x + $x, y = r.y + $y;
                if (px !== x || py !== y)
                    global.kPointer.notify_absolute_motion(imports.gi.GLib.get_monotonic_time(), x, y);
                px === x && py === y ? 'there' : 'moving'")
            [[ $at == there ]] && break
            sleep 0.1
        done
        ask "const C = imports.gi.Clutter; const t = imports.gi.GLib.get_monotonic_time();
            global.kPointer.notify_button(t, C.BUTTON_PRIMARY, C.ButtonState.PRESSED);
            global.kPointer.notify_button(t + 1000, C.BUTTON_PRIMARY, C.ButtonState.RELEASED);
            'ok'" >/dev/null
        sleep 0.3
    }

    # The shell's pixels to a logical pixel, which place and click go by: the scale where it lays
    # the monitors out in physical pixels (GNOME Shell 43), 1 where it lays them out in logical
    # ones (GNOME Shell 48 and 51).
    unit=1
    if ((scale != 1)); then
        # The one virtual monitor, at the scale, through DisplayConfig's ApplyMonitorsConfig.
        physical=$(ask global.screen_width)
        state=$(gdbus call --session -d org.gnome.Mutter.DisplayConfig \
            -o /org/gnome/Mutter/DisplayConfig -m org.gnome.Mutter.DisplayConfig.GetCurrentState)
        serial=$(sed -E 's/^\(uint32 ([0-9]+),.*/\1/' <<<"$state")
        connector=$(grep -oE "\(\('[^']+'" <<<"$state" | head -1 | sed "s/(('//; s/'//")
        mode=$(grep -oE "\('[0-9]+x[0-9]+@[0-9.]+'" <<<"$state" | head -1 | sed "s/('//; s/'//")
        gdbus call --session -d org.gnome.Mutter.DisplayConfig -o /org/gnome/Mutter/DisplayConfig \
            -m org.gnome.Mutter.DisplayConfig.ApplyMonitorsConfig "$serial" 1 \
            "[(0, 0, $scale.0, 0, true, [('$connector', '$mode', @a{sv} {})])]" "@a{sv} {}" \
            >/dev/null
        for _ in $(seq 50); do
            [[ $(ask "global.display.get_monitor_scale(0)") == "$scale" ]] && break
            sleep 0.1
        done
        unit=$(($(ask global.screen_width) * scale / physical))
    fi
    keys Shift_L

    zenity --info --title Zenity --text "A GTK dialog beside the program" 2>/dev/null &
    wait_for_window Zenity
    place Zenity 660 50

    # The windows' titles in the language, and where its Help menu stands in the main window's
    # menu bar, which runs from the right in Arabic and Hebrew.
    declare -A about_title=([ar]="حول Kestrine" [he]="אודות Kestrine")
    declare -A rank_title=([ar]="رتبتك" [he]="הדרגה שלך")
    declare -A help_at=([ar]=160 [he]=168)
    language=${SHOT_LANGUAGE:-}
    about=${about_title[$language]:-About Kestrine}
    rank=${rank_title[$language]:-Your rank}
    LANGUAGE=${language:-en} "$KESTRINE_SHOT_PROGRAM" &
    wait_for_window Kestrine
    place Kestrine 14 50
    click Kestrine 200 150
    click Kestrine "${help_at[$language]:-137}" 27
    keys Down Return
    wait_for_window "$about"
    place "$about" 326 50

    place Kestrine 14 50
    keys space # the focus starts on Slayer
    wait_for_window Slayer
    place Slayer 14 360
    keys 2 0 Tab 2 5 Tab 2 2 Tab 3 Tab space
    wait_for_window "$rank"
    place "$rank" 300 420
    sleep 1

    shot() {
        gdbus call --session -d org.gnome.Shell.Screenshot -o /org/gnome/Shell/Screenshot \
            -m "org.gnome.Shell.Screenshot.$1" "${@:2}" | grep -q true \
            || { echo "the shell took no screenshot" >&2; return 1; }
        echo "wrote ${*: -1}"
    }
    if ((scale == 1)); then
        shot Screenshot false false "$KESTRINE_SHOT_OUT/gnome-shell${language:+-$language}.png"
    else
        # The top bar and the top row of windows. The shell takes the area in its own units, which
        # it scales itself.
        shot ScreenshotArea 0 0 1280 350 false \
            "$KESTRINE_SHOT_OUT/gnome-shell-beside-gtk@${scale}x.png"
    fi
    keys Return # ends the message box
    kill %1 %2 2>/dev/null || true
    exit 0
fi

build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
export KESTRINE_SHOT_PROGRAM=$work/prefix/games/kestrine
# GLib takes a desktop entry whose Exec is not on the PATH for a stale one, and the shell then
# matches the windows to none.
export PATH=$work/prefix/games:$PATH
export XDG_DATA_DIRS=$work/prefix/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
export KESTRINE_SHOT_OUT=$PWD/docs

KESTRINE_SHOT_SCALE=1 tests/sessions/gnome-session.sh "$PWD/docs/gnome-screenshots.sh"
[[ -z ${SHOT_LANGUAGE:-} ]] || exit 0

cp tests/sessions/gnome-session.sh tests/sessions/private-session.sh "$work"
sed -i 's/--virtual-monitor 1280x800/--virtual-monitor 2560x1600/' "$work/gnome-session.sh"
grep -q 'virtual-monitor 2560x1600' "$work/gnome-session.sh" \
    || { echo "gnome-session.sh no longer names its monitor 1280x800" >&2; exit 1; }
KESTRINE_SHOT_SCALE=2 "$work/gnome-session.sh" "$PWD/docs/gnome-screenshots.sh"
