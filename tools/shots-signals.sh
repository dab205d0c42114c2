#!/usr/bin/env bash
# shots-signals.sh LUMIKO OUTDIR: screenshots of the menu with the strobe (S: strobing) and
# of the Morse panel (M, a message typed), at 320x480 and 720x1440, in English and German
# (the language with the longest words), on a virtual X server with a fake flash LED in a
# mount namespace of its own. Writes OUTDIR/{menu-strobe,morse-panel}-LANG-WxH.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lumiko=$(realpath "$1")
out=$(realpath "$2")
if [ -z "${LUMIKO_IN_NAMESPACE:-}" ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
    LUMIKO_IN_NAMESPACE=1 exec unshare --mount "${as_root[@]}" "$0" "$@"
fi
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 720x1440x24" "$0" "$@"
fi
. "$here/../tests/e2e/lib.sh"
fake_leds
export LIBGL_ALWAYS_SOFTWARE=1
home=$(mktemp -d)
for lang in en de; do
    case $lang in en) locale=en_GB ;; de) locale=de_DE ;; esac
    for size in 320x480 720x1440; do
        rm -rf "$home"/*
        start_lumiko env -u LC_ALL -u LC_MESSAGES HOME="$home" XDG_CONFIG_HOME="$home/config" \
            XDG_STATE_HOME="$home/state" LANGUAGE="$locale:en" LANG="$locale.UTF-8" \
            "$lumiko" -geometry "$size+0+0"
        xdotool windowsize --sync "$WID" "${size%x*}" "${size#*x}" || true
        xdotool windowfocus --sync "$WID"
        sleep 0.5
        xdotool key s bracketright bracketright
        sleep 0.4
        import -window "$WID" "$out/menu-strobe-$lang-$size.png"
        xdotool key s m
        sleep 0.3
        xdotool type --delay 30 "sos cq ñ"
        sleep 0.3
        import -window "$WID" "$out/morse-panel-$lang-$size.png"
        kill "$PID"; wait "$PID" 2>/dev/null || true
    done
done
rm -rf "$home"
