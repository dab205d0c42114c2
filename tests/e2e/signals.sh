#!/usr/bin/env bash
# The torch's signals from the real program's command line, timed on a fake LED whose every
# write is timestamped (tests/helpers/led_recorder): --strobe 10 edges every 50 ms without
# drift; --morse "SOS HELP 73" at 20 words a minute decoding back to its text, every element
# of the standard's length (dot 60 ms, dash and letter gap 180, word gap 420) within 2 ms;
# --sos's first dot 500 ms; --strobe 0, 21 and x, an unsendable --morse and --wpm 4 ending
# with status 2, naming the problem and leaving the LED untouched; --morse and --strobe 5
# handed over to a running copy. The fake LED lives on a tmpfs over /sys/class in a private
# mount namespace (root needed; skipped without one, or without the recorder).
#
# signals.sh BINARY strobe|morse: the strobe's cases (with --sos's and --torch's start) or
# Morse's; the wrong values and the hand-over of each in either.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
in_mount_namespace "the fake LED" "$@"
BIN=$1
PART=$2
[ -x "${LUMIKO_LED_RECORDER:-}" ] || { echo "skipped: no LED recorder (LUMIKO_LED_RECORDER)"; exit 77; }
work=$(mktemp -d)
PIDS=()
trap 'for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null; done; [ -n "${KEEP:-}" ] && cp -r "$work" "$KEEP"; rm -rf "$work"' EXIT
fake_leds || exit 1
export XDG_RUNTIME_DIR=$work/session XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS
FAILED=()
fail() { FAILED+=("$*"); echo "FAIL: $*"; }

now_ns() { local t=${EPOCHREALTIME/./}; echo "${t}000"; }

# record_on: every write to the LED from now into $work/edges; record_off ends it.
record_on() {
    : >"$work/edges"
    "$LUMIKO_LED_RECORDER" "$LED/brightness" >"$work/edges" &
    RECORDER=$!
    PIDS+=("$RECORDER")
    sleep 0.3 # its watch in place before the first write
}
record_off() {
    kill "$RECORDER" 2>/dev/null
    wait "$RECORDER" 2>/dev/null
}

# recorded SECONDS ARGS...: runs the program with ARGS for that long, on a dark LED, recording
# its writes; sets STARTED (ns) to the moment it was started and ENDING to when it was told to
# end. The writes are in $work/edges.
recorded() {
    local seconds=$1
    shift
    echo 0 >"$LED/brightness"
    record_on
    STARTED=$(now_ns)
    "$BIN" "$@" 2>"$work/err" &
    PID=$!
    PIDS+=("$PID")
    sleep "$seconds"
    ENDING=$(now_ns)
    kill -TERM "$PID" 2>/dev/null
    wait_exit 10
    [ "$RC" = 0 ] || fail "$*: ended with status $RC: $(cat "$work/err")"
    record_off
}

# edges [FROM [TO]]: the LED's changes between FROM and TO (ns): "<ms since FROM> <0|1>", one
# a change of lit and dark from dark (a write of the value it had already is none: the
# torch's own dark write as it opens the LED). A line of two
# fields a write: what a longer value left in the file comes on lines of its own.
edges() {
    awk -v from="${1:-0}" -v to="${2:-9e18}" '
        NF == 2 && $1 >= from && $1 <= to {
            lit = ($2 > 0) ? 1 : 0
            if (lit != last) printf "%.3f %d\n", ($1 - from) / 1e6, lit
            last = lit
        }' "$work/edges"
}

if [ "$PART" = strobe ]; then
echo "--- --strobe 10: an edge every 50 ms"
recorded 10 --strobe 10
edges "$STARTED" "$ENDING" >"$work/strobe"
read -r count first p99 maxerr drift wrong < <(awk '
    function abs(v) { return v < 0 ? -v : v }
    { t[NR] = $1; v[NR] = $2 }
    END {
        for (i = 1; i <= NR; i++) {
            e[i] = t[i] - (t[1] + 50 * (i - 1))
            if (v[i] != (i % 2)) wrong++
        }
        for (i = 1; i <= NR; i++) {
            x = abs(e[i])
            for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]
            a[j + 1] = x
        }
        # Drift: the last ten edges against the first ten, each set by its mean error.
        for (i = 1; i <= 10; i++) { early += e[i]; late += e[NR - 10 + i] }
        printf "%d %.1f %.2f %.2f %.2f %d\n", NR, t[1], a[int(NR * 0.99 + 0.5)], a[NR],
               (late - early) / 10, wrong + 0
    }' "$work/strobe")
echo "--strobe 10: $count edges, the first $first ms after the start, p99 error $p99 ms," \
    "max $maxerr ms, drift $drift ms, $wrong of the wrong value"
[ "$count" -ge 180 ] || fail "--strobe 10: $count edges in 10 s, not about 190"
[ "$wrong" = 0 ] || fail "--strobe 10: $wrong edges not alternating lit and dark from lit"
awk -v p="$p99" -v d="$drift" 'BEGIN { exit !(p <= 10 && d <= 3 && d >= -3) }' ||
    fail "--strobe 10: p99 error $p99 ms (at most 10) or drift $drift ms (at most 3)"

fi

if [ "$PART" = morse ]; then
echo "--- --morse \"SOS HELP 73\" at 20 words a minute"
recorded 9 --morse "SOS HELP 73" --wpm 20
edges "$STARTED" "$ENDING" >"$work/morse"
# Lit 1 unit: a dot, 3: a dash; dark 1: between elements, 3: between letters, 7: between
# words. Every length within 2 ms of its unit count; the text read back from them.
read -r decoded worst < <(awk -v unit=60 '
    function abs(v) { return v < 0 ? -v : v }
    BEGIN {
        split("A .- B -... C -.-. D -.. E . F ..-. G --. H .... I .. J .--- K -.- L .-.. " \
              "M -- N -. O --- P .--. Q --.- R .-. S ... T - U ..- V ...- W .-- X -..- " \
              "Y -.-- Z --.. 0 ----- 1 .---- 2 ..--- 3 ...-- 4 ....- 5 ..... 6 -.... " \
              "7 --... 8 ---.. 9 ----.", w, " ")
        for (i = 1; i in w; i += 2) letter[w[i + 1]] = w[i]
    }
    { t[NR] = $1; v[NR] = $2 }
    END {
        worst = 0; text = ""; sign = ""
        for (i = 1; i < NR; i++) {
            d = t[i + 1] - t[i]
            units = (v[i] == 1) ? (d < 2 * unit ? 1 : 3) : (d < 2 * unit ? 1 : d < 5 * unit ? 3 : 7)
            if (abs(d - units * unit) > worst) worst = abs(d - units * unit)
            if (v[i] == 1) sign = sign (units == 1 ? "." : "-")
            else if (units > 1) {
                text = text (sign in letter ? letter[sign] : "?") (units == 7 ? "_" : "")
                sign = ""
            }
        }
        if (v[NR] != 0) text = text "(lit at the end)"
        else if (sign != "") text = text (sign in letter ? letter[sign] : "?")
        printf "%s %.2f\n", text, worst
    }' "$work/morse")
echo "--morse: read back as \"${decoded//_/ }\", the worst length $worst ms off"
[ "$decoded" = SOS_HELP_73 ] || fail "--morse: read back as \"${decoded//_/ }\""
awk -v w="$worst" 'BEGIN { exit !(w <= 2) }' || fail "--morse: a length $worst ms off, over 2"
# Sent once: dark at the end, and nothing more written after the last dark edge.
tail -n 1 "$work/morse" | grep -q ' 0$' || fail "--morse: not dark once sent"

fi

if [ "$PART" = strobe ]; then
echo "--- --sos: the first dot whole, and the time to the first edge"
recorded 3 --sos
edges "$STARTED" "$ENDING" >"$work/sos"
read -r sos_first dot < <(awk 'NR == 1 { f = $1 } NR == 2 { printf "%.1f %.2f\n", f, $1 - f }' \
                                "$work/sos")
echo "--sos: the first edge ${sos_first:-none} ms after the start, the first dot ${dot:-none} ms"
head -n 1 "$work/sos" | grep -q ' 1$' || fail "--sos: the first edge is no lit one"
awk -v d="${dot:-0}" 'BEGIN { exit !(d >= 497 && d <= 503) }' ||
    fail "--sos: the first dot lasted ${dot:-none} ms, not 500"
recorded 2 --torch
edges "$STARTED" "$ENDING" >"$work/torch"
read -r torch_first < <(awk 'NR == 1 { printf "%.1f\n", $1 }' "$work/torch")
echo "--torch: lit ${torch_first:-never} ms after the start"
[ "$(wc -l <"$work/torch")" = 1 ] || fail "--torch: not lit steadily: $(tr '\n' ' ' <"$work/torch")"

fi

echo "--- wrong values: status 2, the problem named, the LED untouched"
echo 0 >"$LED/brightness"
before=$(stat -c '%Y.%y %s' "$LED/brightness"; md5sum <"$LED/brightness")
record_on
while IFS='|' read -r arguments named; do
    # shellcheck disable=SC2086
    "$BIN" $arguments >"$work/out" 2>"$work/err"
    RC=$?
    [ "$RC" = 2 ] || fail "$arguments: status $RC, not 2"
    grep -qF -- "$named" "$work/err" || fail "$arguments: the error does not name '$named': $(head -n 2 "$work/err")"
done <<'CASES'
--strobe 0|--strobe
--strobe 21|--strobe
--strobe x|'x'
--morse ü|"ü" (at 1)
--morse Aü|"ü" (at 2)
--wpm 4 --morse A|--wpm
--morse-repeat|--morse
--strobe 5 --morse A|Only one
CASES
sleep 0.3
record_off
after=$(stat -c '%Y.%y %s' "$LED/brightness"; md5sum <"$LED/brightness")
[ "$before" = "$after" ] || fail "a wrong value changed the LED's file"
[ -s "$work/edges" ] && fail "a wrong value wrote to the LED: $(head -n 3 "$work/edges" | tr '\n' ' ')"
echo "checked: wrong values"

echo "--- handed over to a running copy"
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/bus-pid"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
PIDS+=("$(cat "$work/bus-pid")")
export DBUS_SESSION_BUS_ADDRESS
echo 0 >"$LED/brightness"
start_lumiko "$BIN" 2>"$work/first-err" || fail "a plain start: no window"
first=$PID
PIDS+=("$first")
if [ "$PART" = morse ]; then
record_on
handed=$(now_ns)
"$BIN" --morse "SOS" --wpm 20 2>"$work/err"
RC=$?
[ "$RC" = 0 ] || fail "--morse to the running copy: status $RC: $(cat "$work/err")"
sleep 3
record_off
edges "$handed" >"$work/handed-morse"
read -r decoded < <(awk -v unit=60 '
    { t[NR] = $1; v[NR] = $2 }
    END {
        for (i = 1; i < NR; i++) {
            d = t[i + 1] - t[i]
            if (v[i] == 1) s = s (d < 2 * unit ? "." : "-")
            else if (d >= 2 * unit) s = s " "
        }
        print (s == "" ? "nothing" : s) (v[NR] == 0 ? "" : "(lit)")
    }' "$work/handed-morse")
[ "$decoded" = "... --- ..." ] || fail "--morse handed over: sent \"$decoded\", not SOS"
echo "handed over: --morse sent \"$decoded\""
else
record_on
handed=$(now_ns)
"$BIN" --strobe 5 2>"$work/err"
RC=$?
[ "$RC" = 0 ] || fail "--strobe 5 to the running copy: status $RC: $(cat "$work/err")"
sleep 3
record_off
edges "$handed" >"$work/handed-strobe"
# Past the first edge (the strobe's start), every half period 100 ms.
read -r count off < <(awk 'NR > 1 { d = $1 - p; if (d < 90 || d > 110) off++ } { p = $1 }
                           END { print NR, off + 0 }' "$work/handed-strobe")
[ "$count" -ge 20 ] && [ "$off" = 0 ] ||
    fail "--strobe 5 handed over: $count edges, $off not 100 ms apart"
echo "handed over: --strobe 5, $count edges"
fi
PID=$first
kill -TERM "$PID"
wait_exit 10
[ "$RC" = 0 ] || fail "the running copy ended with status $RC"
[ "$(led)" = 0 ] || fail "the LED left at $(led)"

if [ ${#FAILED[@]} -gt 0 ]; then
    printf 'failed: %s\n' "${FAILED[@]}"
    exit 1
fi
echo "all signal cases passed"
