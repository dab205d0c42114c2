#!/usr/bin/env bash
# Lists which of the program's targets link which, from CMake's own graph (--graphviz):
#   tools/target-links.sh [SOURCE_DIR]
# One line a target: its links to the program's targets and to Qt's modules, (private) where
# the link is not passed on. Configures a throwaway build tree; builds nothing.
set -euo pipefail
source_dir="$(cd "${1:-$(dirname "$0")/..}" && pwd)"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cmake -S "$source_dir" -B "$tree" -G Ninja -DBUILD_TESTING=OFF --graphviz="$tree/links.dot" \
    >/dev/null 2>&1
python3 - "$tree/links.dot" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
names = dict(re.findall(r'"(node\d+)" \[ label = "([^"]+)"', text))
links = {}
for source, target, style in re.findall(r'"(node\d+)" -> "(node\d+)"(?: \[ style = (\w+) \])?', text):
    a, b = names[source], names[target]
    # CMake's graph: a solid edge is a public link, dotted a private one, dashed interface-only.
    wanted = b.startswith("lumiko") or re.fullmatch(r"Qt6::(Core|Gui|DBus|Qml|Quick)", b)
    if not a.startswith("lumiko") or not wanted or re.search(r"_(resources|qmlcache|tooling|init)", a + b):
        continue
    links.setdefault(a, set()).add(b + (" (private)" if style == "dotted" else ""))
for target in sorted(links):
    print(f"{target} -> {', '.join(sorted(links[target]))}")
PY
