#!/usr/bin/env bash
# The layer check passes a tree that follows the direction and names each include that
# runs against it: upward, and from one screen folder into another.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{config,engine/base,services/screen,story,shell}
echo '#include "config/Config.h"' >"$tree/engine/base/Log.cpp"
echo '#include "engine/base/Log.h"' >"$tree/services/screen/Screen.cpp"
echo '#include "services/screen/Screen.h"' >"$tree/story/Page.cpp"
"$check" "$tree" >/dev/null

echo '#include "services/screen/Screen.h"' >"$tree/engine/base/Bad.cpp"
echo '#include "story/Page.h"' >"$tree/shell/Bad.cpp"
if out="$("$check" "$tree")"; then
  echo "an include against the direction passed"; exit 1
fi
grep -q '^engine/base/Bad.cpp:1: includes "services/screen/Screen.h"' <<<"$out"
grep -q '^shell/Bad.cpp:1: includes "story/Page.h"' <<<"$out"
echo "the check names both includes"
