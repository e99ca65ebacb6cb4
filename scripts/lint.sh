#!/usr/bin/env bash
# Checks the formatting, and the layering that docs/ARCHITECTURE.md describes.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0

# Fails the run with the given rule when the command finds any line.
forbid() {
    local rule=$1 found
    shift
    found=$("$@") || true
    [[ -z $found ]] || { printf '%s\n%s\n\n' "$rule" "$found"; status=1; }
}

includes_beyond() {
    grep -rnE '#include "(engine|game)/' "src/engine/$1" | grep -vE "#include \"engine/($2)/"
}

while read -r folder below; do
    forbid "engine/$folder may include only: $below" includes_beyond "$folder" "$folder|${below// /|}"
done <<'LAYERS'
base base
scene base
net base
input base
audio base scene
graphics base scene
animation base scene graphics
physics base scene graphics
navigation base scene graphics physics
ui base scene graphics input
render base scene graphics
app base scene graphics animation physics navigation audio input ui render
LAYERS

library_outside() {
    grep -rnE "#include <($1)" src | grep -vE "^src/($2)"
}

while read -r headers homes; do
    forbid "<$headers> belongs to: $homes" library_outside "$headers" "$homes"
done <<'LIBRARIES'
SDL engine/(app|input)/
GLES|EGL engine/render/
bt|Bullet|LinearMath engine/physics/
Recast|Detour engine/navigation/
AL/ engine/audio/
ft2build|freetype engine/graphics/
asio engine/net/
tiny_gltf engine/animation/
nlohmann .*\.cpp:
LIBRARIES

forbid "Only the playtest tool may include the harness" \
    grep -rn '#include "game/playtest/' src --exclude-dir=playtest

header_cycles() {
    (cd src && grep -r --include='*.h' '^#include "' engine game | sed -E 's/:#include "([^"]+)".*/ \1/' | tsort 2>&1 >/dev/null)
}
forbid "Headers may form no cycle" header_cycles

find src tools tests -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 50 clang-format --dry-run --Werror || status=1

((status)) || echo "Formatting and layering are in order."
exit $status
