#!/bin/bash
# led_layouts.sh [EMULATOR...] LED_LAYOUT: the phones' LED class folders as tests/helpers/led_layout makes
# them for the scripts: every layout it lists is made, a few of their files are what their
# drivers give, and its clamp puts a PinePhone's 255 back to 1.
set -u
bin=("$@")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}
first_line() { head -n 1 "$1" 2>/dev/null; }

mapfile -t layouts < <("${bin[@]}" --list)
[ ${#layouts[@]} -gt 0 ] || fail "no layouts listed"
n=0
for layout in "${layouts[@]}"; do
    n=$((n + 1))
    "${bin[@]}" "$dir/$n" "$layout" || fail "$layout was not made"
done
"${bin[@]}" "$dir/x" "no such phone" 2>/dev/null && fail "a layout it has not was made"

"${bin[@]}" "$dir/pine" PinePhone
led=$dir/pine/white:flash
[ "$(first_line "$led/max_brightness")" = 1 ] || fail "PinePhone's maximum is not 1"
[ -f "$led/flash_strobe" ] && [ ! -e "$led/flash_brightness" ] ||
    fail "PinePhone's flash files are not the sgm3140's"
"${bin[@]}" "$dir/qcom" "Qualcomm white and yellow"
for led in "$dir/qcom/white:flash" "$dir/qcom/yellow:flash"; do
    grep -q '\[pattern\]' "$led/trigger" || fail "${led##*/} is not on the pattern trigger"
    [ -f "$led/flash_fault" ] || fail "${led##*/} has no flash_fault"
done
"${bin[@]}" "$dir/android" "Android torches and a switch"
[ -d "$dir/android/led:switch_0" ] || fail "the Android torches have no switch"

coproc CLAMP { "${bin[@]}" "$dir/clamped" PinePhone --clamp; }
read -r -t 10 line <&"${CLAMP[0]}"
[ "${line-}" = ready ] || fail "the clamp did not start"
echo 255 >"$dir/clamped/white:flash/brightness"
value=
for _ in $(seq 500); do
    value=$(first_line "$dir/clamped/white:flash/brightness")
    [ "$value" = 1 ] && break
    sleep 0.01
done
[ "$value" = 1 ] || fail "a write of 255 reads back $value"
exec {CLAMP[1]}>&-
wait "$CLAMP_PID" || fail "the clamp ended with status $?"

[ $status = 0 ] && echo "ok: ${#layouts[@]} layouts"
exit $status
