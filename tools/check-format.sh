#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it with the
# committed .clang-format.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
files=()
while IFS= read -r f; do
    # Deleted but not yet committed: nothing to check.
    [ -f "$f" ] && files+=("$f")
done < <(git ls-files -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || exit 0
# One run over all files; each difference is reported as "FILE:LINE:COL: error: ...".
if report=$(clang-format --dry-run -Werror --ferror-limit=1 "${files[@]}" 2>&1); then
    exit 0
fi
failing=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$report" | sort -u)
if [ -z "$failing" ]; then
    echo "$report" # clang-format failed for another reason
    exit 1
fi
sed 's/^/not formatted: /' <<<"$failing"
echo "$(wc -l <<<"$failing") of ${#files[@]} C++ files differ from clang-format's output (fix: clang-format -i FILE)"
exit 1
