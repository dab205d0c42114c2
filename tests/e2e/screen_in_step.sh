#!/usr/bin/env bash
# The screen in step with the LED, measured on the drawn window: the real program started with
# --sos on a fake LED (a tmpfs over /sys/class in a private mount namespace, so it needs root),
# the choice to follow the signal kept from an earlier run and the menu hidden, so the whole
# window is the light. led_recorder timestamps every LED write and flash_count every change of
# a window pixel, both on CLOCK_MONOTONIC; each LED edge is paired with the screen's edge the
# same way, which must come within one frame and one sampling interval of it. The frame
# interval is the one Qt's render loop says it paces its frames at.
# Prints the median, p99 and largest lag.
#
# With no-led there is no torch: the screen alone sends the SOS, each of its lit and dark
# times as long as the LED's would be (500 ms dot, 1200 ms dash, 500 ms gap, 1200 ms after
# the ninth symbol), within one frame and one sampling interval.
#
# screen_in_step.sh BINARY HELPER_DIR [no-led]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
in_mount_namespace "the fake LED" "$@"
BIN=$1
HELPERS=$2
with_led=true
[ "${3:-}" = no-led ] && with_led=false
# Two passes of the SOS: 36 edges.
SECONDS_WATCHED=${LUMIKO_STEP_SECONDS:-25}
work=$(mktemp -d)
PIDS=()
trap 'for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
if $with_led; then fake_leds; else fake_leds no-led; fi || exit 1
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$work/session XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/lumiko"
# The screen follows the signal, as chosen in an earlier run.
printf '[General]\nscreenFollowsSignal=1\n' >"$XDG_CONFIG_HOME/lumiko/lumiko.conf"
FAILED=()
fail() { FAILED+=("$*"); echo "FAIL: $*"; }

# key_for ACTION: the first key KeyBindings.qml binds to it, as xdotool names it.
key_for() {
    sed -n "s/.*action: \"$1\", keys: \[\"\([^\"]*\)\".*/\1/p" "$here/../../ui/KeyBindings.qml" |
        head -n 1 | tr '[:upper:]' '[:lower:]'
}
menu_key=$(key_for menu)
[ -n "$menu_key" ] || { echo "no key for the menu in KeyBindings.qml"; exit 1; }

if $with_led; then
    "$HELPERS/led_recorder" "$LED/brightness" monotonic >"$work/led" &
    PIDS+=("$!")
    sleep 0.3 # its watch in place before the first write
fi
# Qt's render loop logs each frame it draws, with the time since the program started.
QSG_INFO=1 QSG_RENDER_TIMING=1 QT_MESSAGE_PATTERN='%{time process} %{category} %{message}' \
    start_lumiko "$BIN" --sos 2>"$work/err" || { cat "$work/err"; exit 1; }
PIDS+=("$PID")
xdotool windowfocus --sync "$WID" 2>/dev/null
xdotool key "$menu_key"
sleep 1
"$HELPERS/flash_count" "$WID" "$SECONDS_WATCHED" $((WIN_W / 2)) $((WIN_H / 2)) changes \
    >"$work/screen" || fail "the window could not be read"
summary=$(tail -n 1 "$work/screen")
echo "watched the window's middle: $summary"
gap_max_ms=$(sed -n 's/.*gap_max_us=\([0-9]*\).*/\1/p' <<<"$summary" | awk '{ printf "%.2f", $1 / 1000 }')
gap_median_ms=$(sed -n 's/.*gap_median_us=\([0-9]*\).*/\1/p' <<<"$summary" | awk '{ printf "%.2f", $1 / 1000 }')

# One frame: the interval Qt's render loop paces its frames at (its log says so; with no
# vsync to wait for on Xvfb it takes 60 Hz), and what drawing one takes, from its log too.
frame_ms=$(sed -n 's/.*Animation Driver: using vsync: \([0-9.]*\) ms.*/\1/p' "$work/err" | head -n 1)
[ -n "$frame_ms" ] || { fail "the render loop did not say its frame interval"; frame_ms=16.67; }
read -r frames render_median render_max < <(sed -n 's/.*frame rendered in \([0-9]*\)ms.*/\1/p' "$work/err" |
    sort -n | awk '{ v[NR] = $1 } END { print NR, v[int((NR + 1) / 2)], v[NR] }')
bound_ms=$(awk -v f="$frame_ms" -v g="$gap_max_ms" 'BEGIN { printf "%.2f", f + g }')
echo "frame interval ${frame_ms} ms; $frames frames drawn in ${render_median} ms (median)," \
    "${render_max} ms at most; sampling every ${gap_median_ms} ms" \
    "(at most ${gap_max_ms} ms): allowed one frame and one sample, ${bound_ms} ms"

# The screen's edges: lit (luminance above 0.05) and dark (black), on the monotonic clock.
awk 'NF == 3 { s = ($2 > 0.05) ? 1 : 0; if (NR == 1 || s != last) print $1, s; last = s }' \
    "$work/screen" >"$work/screen_edges"
first_sample=$(head -n 1 "$work/screen" | cut -d' ' -f1)
last_sample=$(awk 'NF == 3 { t = $1 } END { print t }' "$work/screen")

if $with_led; then
    # The LED's edges: lit at any value above 0.
    awk 'NF == 2 { s = ($2 > 0) ? 1 : 0; if (!seen || s != last) print $1, s; last = s; seen = 1 }' \
        "$work/led" >"$work/led_edges"
    # Pairs each LED edge watched (from 0.2 s into the watch to 0.5 s before its end) with the
    # first screen edge the same way not before 50 ms ahead of it; prints the lags in ms, and
    # "extra N" for screen edges paired with none.
    awk -v from="$first_sample" -v to="$last_sample" '
        FNR == NR { lt[++ln] = $1; ls[ln] = $2; next }
        { st[++sn] = $1; ss[sn] = $2 }
        END {
            j = 2 # the first line is the colour at the start, no edge
            paired = 0
            for (i = 1; i <= ln; i++) {
                if (lt[i] < from + 2e8 || lt[i] > to - 5e8) continue
                while (j <= sn && (st[j] < lt[i] - 5e7 || ss[j] != ls[i])) { skipped[j] = 1; j++ }
                if (j > sn) { print "unmatched", lt[i]; continue }
                printf "lag %.3f\n", (st[j] - lt[i]) / 1e6
                used[j] = 1; j++; paired++
            }
            extra = 0
            for (k = 2; k <= sn; k++)
                if (!used[k] && st[k] > from + 4e8 && st[k] < to - 5e8) extra++
            print "extra", extra
        }' "$work/led_edges" "$work/screen_edges" >"$work/pairs"
    sort -n -k2 <(grep '^lag' "$work/pairs") >"$work/lags"
    edges=$(grep -c . "$work/lags")
    read -r median p99 max < <(awk '{ v[NR] = $2 } END {
        if (!NR) { print "- - -"; exit }
        i99 = int(NR * 0.99 + 0.999); if (i99 > NR) i99 = NR
        print v[int((NR + 1) / 2)], v[i99], v[NR] }' "$work/lags")
    min=$(head -n 1 "$work/lags" | cut -d' ' -f2)
    echo "$edges LED edges paired with the screen's: lag median ${median} ms, p99 ${p99} ms," \
        "max ${max} ms, min ${min:-none} ms"
    [ "$edges" -ge 30 ] || fail "only $edges edges paired, not 30 or more"
    grep -q '^unmatched' "$work/pairs" &&
        fail "$(grep -c '^unmatched' "$work/pairs") LED edges with no screen edge after them"
    extra=$(awk '$1 == "extra" { print $2 }' "$work/pairs")
    [ "${extra:-0}" = 0 ] || fail "$extra screen edges with no LED edge"
    awk -v b="$bound_ms" '$2 > b || $2 < -b { bad++ } END { exit bad > 0 }' "$work/lags" ||
        fail "edges more than $bound_ms ms apart: $(awk -v b="$bound_ms" '$2 > b || $2 < -b { printf "%s ", $2 }' "$work/lags")"
else
    # The screen's lit and dark times, edge to edge, one pass after another: each lit or dark
    # as the SOS's step is and as long, within the bound.
    awk -v b="$bound_ms" '
        NR == 1 { next }
        { t[++n] = $1; s[n] = $2 }
        END {
            split("500 500 500 500 500 500 1200 500 1200 500 1200 500 500 500 500 500 500 1200", step, " ")
            # Where the watch began inside the SOS, its place is found from the one dark time
            # over 1000 ms, after the ninth symbol: the first dot follows it. It is checked
            # too, as the last step of a pass.
            checked = 0; bad = 0; start = 0
            for (k = 1; k + 1 <= n; k++) {
                d = (t[k + 1] - t[k]) / 1e6
                if (!start) {
                    if (s[k] == 0 && d > 1000) { start = 1; p = 18 } else continue
                }
                want = step[p]
                err = d - want
                if ((p % 2 == 1) != (s[k] == 1)) { printf "step %d: lit and dark swapped\n", p; bad++ }
                if (err > b || err < -b) { printf "step %d: %.1f ms, not %d\n", p, d, want; bad++ }
                checked++
                p = p % 18 + 1
            }
            printf "checked %d steps, %d off\n", checked, bad
            exit !(checked >= 20 && bad == 0)
        }' "$work/screen_edges" >"$work/steps"
    status=$?
    cat "$work/steps"
    echo "the screen's lit and dark times, in ms:"
    awk 'NR > 1 { if (p) printf "%.1f\n", ($1 - p) / 1e6; p = $1 }' "$work/screen_edges" |
        paste -sd' ' | fold -s -w 100 | sed 's/^/  /'
    [ $status = 0 ] || fail "the screen alone did not send the SOS's times"
fi

xdotool key --clearmodifiers ctrl+q
wait_exit 10
[ "$RC" = 0 ] || fail "ended with status $RC"
if [ ${#FAILED[@]} -gt 0 ]; then
    printf 'failed: %s\n' "${FAILED[@]}"
    exit 1
fi
if $with_led; then
    echo "the screen kept in step with the LED"
else
    echo "the screen alone sent the SOS"
fi
