#!/bin/bash
# wrapped.sh COMPILER INCLUDE_DIRS DEFINITIONS
# A light reaches the window's logic (Platform) only inside the wrapper that puts it out
# however the program ends: with lumiko_backends' include path, a torch or backlight backend
# wrapped goes into Platform, and the same backend bare, or a new one, does not compile there.
set -u
compiler=$1 includes=$2 definitions=$3
flags=(-std=c++20 -fPIC -fsyntax-only -x c++)
IFS='|' read -r -a dirs <<<"$includes"
for d in "${dirs[@]}"; do [ -n "$d" ] && flags+=("-I$d"); done
IFS='|' read -r -a defs <<<"$definitions"
for d in "${defs[@]}"; do [ -n "$d" ] && flags+=("-D$d"); done
probe() {
    printf '%s\n' '#include "GuardedBacklight.h"' '#include "GuardedTorch.h"' \
        '#include "LinuxLedTorch.h"' '#include "LogindBacklight.h"' '#include "Platform.h"' \
        '#include <memory>' 'using namespace lumiko;' \
        'struct OwnLed final : TorchBackend {' \
        '    bool hasFlash() const override { return true; }' \
        '    bool setTorchMode(TorchMode) override { return true; }' \
        '    bool isLit() const override { return false; }' \
        '    bool hasLevels() const override { return false; }' \
        '    bool setLevel(int) override { return false; }' \
        '    int level() const override { return 100; }' \
        '    void switchOff() override {}' \
        '    GuardOrder guardOrder() const override { return {}; }' \
        '};' \
        'void fill(Platform &p, const LinuxLedTorchOptions &o, const LogindBacklightOptions &b) {' \
        "    $1" '}' | "$compiler" "${flags[@]}" - 2>&1
}

status=0
wrapped='p.controllers.torch = std::make_unique<GuardedTorch>(std::make_unique<LinuxLedTorch>(o), o);
    p.controllers.torch = std::make_unique<GuardedTorch>(std::make_unique<OwnLed>(), o);
    p.display.backlight = std::make_unique<GuardedBacklight>(std::make_unique<LogindBacklight>(b), b);'
if ! out=$(probe "$wrapped"); then
    echo "FAIL: wrapped lights do not go into Platform (the probe is wrong):"
    echo "$out" | head -8
    exit 1
fi
echo "ok: wrapped lights go into Platform"
for bare in 'p.controllers.torch = std::make_unique<LinuxLedTorch>(o);' \
            'p.controllers.torch = std::make_unique<OwnLed>();' \
            'p.display.backlight = std::make_unique<LogindBacklight>(b);'; do
    if out=$(probe "$bare"); then
        echo "FAIL: an unwrapped light goes into Platform: $bare"
        status=1
    elif grep -q "no match for .operator=" <<<"$out"; then
        echo "ok: does not compile: $bare"
    else
        echo "FAIL: $bare failed for another reason than the wrapper:"
        echo "$out" | head -5
        status=1
    fi
done
exit $status
