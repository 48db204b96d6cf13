#!/usr/bin/env bash
# Regenerates the screenshots under docs/: the program runs under Xvfb with the openbox window
# manager, driven through xdotool as a user would, and the screen is taken with ImageMagick.
# Needs: xvfb xauth openbox xdotool x11-utils imagemagick, and a build (make build).
# Usage: docs/screenshots.sh [program]; SCALE=2 takes them at twice the scale, as name@2x.png.
# SHOT_LANGUAGE=de (fr, es, it, pt_BR, ru, pl, ja, ko, zh_CN, zh_TW, ar, he) takes only the Slayer
# window with its rank, in that language, as slayer-rank-de.png; OUT=folder writes them there
# instead of docs/.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/app/kestrine}
display=:${SCREENSHOT_DISPLAY:-77}
out=${OUT:-docs}
language=${SHOT_LANGUAGE:-}
# The rank message's caption, which names its window, in each language.
declare -A rank_caption=([de]="Ihr Rang" [fr]="Votre rang" [es]="Su rango" [it]="Il tuo grado"
    [pt_BR]="Sua patente" [ru]="Ваш ранг" [pl]="Twoja ranga" [ja]="あなたのランク" [ko]="내 등급"
    [zh_CN]="您的等级" [zh_TW]="您的等級" [ar]="رتبتك" [he]="הדרגה שלך")
if [[ -n $language ]]; then
    [[ -n ${rank_caption[$language]:-} ]] || { echo "no such language: $language" >&2; exit 2; }
    export LANGUAGE=$language
else
    export LANGUAGE=en
fi
scale=${SCALE:-1}
suffix=$([[ $scale == 1 ]] || echo "@${scale}x")
export QT_SCALE_FACTOR=$scale
px() { echo $(($1 * scale)); } # screen pixels from pixels at 100 %

Xvfb "$display" -screen 0 "$(px 640)x$(px 600)x24" -nolisten tcp &
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# A window mapped while openbox is still starting waits unmanaged (scripts/with-x-session.sh);
# its --startup command runs once it is done.
ready=$(mktemp)
rm -f "$ready"
openbox --sm-disable --startup "touch '$ready'" >/dev/null 2>&1 &
for _ in $(seq 300); do [[ -e $ready ]] && break; sleep 0.1; done
rm -f "$ready"

wait_for_window() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 && return 0
        sleep 0.1
    done
    echo "no window named '$1' appeared" >&2
    return 1
}

# The window with the frame that the window manager drew around it.
shoot_window() {
    local file=${1%.png}$suffix.png window=$2 x y width height left right top bottom
    sleep 0.5
    eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "x=" $4}
        /Absolute upper-left Y/ {print "y=" $4} /Width:/ {print "width=" $2}
        /Height:/ {print "height=" $2}')"
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
        sed 's/.*= //; s/,//g')
    import -window root -crop "$((width + left + right))x$((height + top + bottom))+$((x - left))+$((y - top))" \
        +repage "$out/$file"
    echo "wrote $out/$file"
}

"$program" &
main=$(wait_for_window Kestrine)
xdotool windowmove --sync "$main" "$(px 10)" "$(px 30)"
xdotool windowactivate --sync "$main"
[[ -n $language ]] || shoot_window main-window.png "$main"

# Out of the way of the next picture.
xdotool windowmove --sync "$main" "$(px 10)" "$(px 30)"0
xdotool windowactivate --sync "$main"

# Slayer by the keyboard: the focus starts on its button.
xdotool key space
slayer=$(wait_for_window Slayer)
xdotool windowmove --sync "$slayer" "$(px 10)" "$(px 30)"
xdotool windowactivate --sync "$slayer"
xdotool type --delay 20 "20"; xdotool key Tab
xdotool type --delay 20 "25"; xdotool key Tab
xdotool type --delay 20 "22"; xdotool key Tab
xdotool type --delay 20 "3"; xdotool key Tab space
box=$(wait_for_window "${rank_caption[$language]:-Your rank}")
# Beside the window rather than over it, so that the typed numbers show.
xdotool windowmove --sync "$box" "$(px 300)" "$(px 90)"
sleep 0.5
rank_shot=slayer-rank${language:+-$language}$suffix.png
import -window root -crop "$(px 560)x$(px 250)+0+0" +repage "$out/$rank_shot"
echo "wrote $out/$rank_shot"
xdotool key Return
sleep 0.3
if [[ -n $language ]]; then
    xdotool windowactivate --sync "$main"
    xdotool key Tab space # Exit ends the program
    wait %3
    exit 0
fi
xdotool key Tab space # Exit hides the Slayer window

# About from the main window's Help menu.
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" "$(px 130)" "$(px 8)" click 1
sleep 0.3
xdotool key Down Return
about=$(wait_for_window "About Kestrine")
xdotool windowmove --sync "$about" "$(px 330)" "$(px 30)"
shoot_window about-window.png "$about"

xdotool windowactivate --sync "$main"
xdotool key Tab space # Exit ends the program
wait %3
