#!/usr/bin/env bash
# The layer check passes a tree whose includes follow the direction and names each one
# that runs against it: an upward include for every pair of neighbouring layers, an engine
# folder reaching up within the engine, the engine's core reaching a backend, an include
# in angle brackets, the window backend reaching above the engine, a screen folder
# reaching another and a screen reaching another screen of its own folder; and a source in
# a folder it does not rank.
# Usage: check-layers-catches.sh scripts/check-layers
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

# Each row: the file, then the include as written.
allowed=(
  'engine/base/Log.cpp "config/Config.h"'
  'engine/platform/AudioEngine.cpp "engine/base/Log.h"'
  'engine/platform/Backends.cpp "engine/backends/headless/RecordingAudioBackend.h"'
  'engine/backends/headless/RecordingAudioBackend.h "engine/platform/AudioBackend.h"'
  'engine/nodes/Node.cpp "engine/platform/FileUtils.h"'
  'engine/nodes/RenderTexture.cpp "engine/platform/Backends.h"'
  'engine/nodes/Node.cpp "engine/actions/Action.h"'
  'engine/actions/Action.cpp "engine/nodes/Node.h"'
  'engine/scene/Director.cpp "engine/input/EventDispatcher.h"'
  'engine/input/EventDispatcher.cpp "engine/scene/Director.h"'
  'engine/skeleton/SkeletonAnimation.h "engine/nodes/Node.h"'
  'engine/backends/sdl/SdlRenderer.cpp "engine/skeleton/SkeletonAnimation.h"'
  'engine/backends/sdl/SdlWindow.cpp "engine/backends/sdl/SdlRenderer.h"'
  'bridge/JniBridge.cpp "engine/skeleton/SkeletonData.h"'
  'services/LumoAudio.cpp "bridge/JniBridge.h"'
  'services/LumoAudio.cpp <sys/stat.h>'
  'services/LumoAudio.cpp <vector>'
  'services/screen/Screen.cpp "services/LumoAudio.h"'
  'story/StoryPage.cpp "services/screen/Screen.h"'
  'story/SceneRead02.cpp "story/StoryPage.h"'
  'story/SceneRead02.cpp "story/SceneRead02.h"'
  'story/SceneRead07.h "story/StoryPage.h"'
  'story/SceneRead07Flowers.cpp "story/SceneRead07.h"'
  'shell/SceneMenu.h "shell/SceneMenuExitDialog.h"'
  'shell/MenuPanel.cpp "shell/SceneMenu.h"'
)
faults=(
  'config/Config.cpp "engine/base/Log.h"'
  'engine/base/Ref.cpp "engine/platform/FileUtils.h"'
  'engine/platform/FileUtils.cpp "engine/nodes/Node.h"'
  'engine/backends/headless/RecordingMessageBox.cpp "engine/scene/Director.h"'
  'engine/nodes/Sprite.cpp "engine/skeleton/SkeletonData.h"'
  'engine/skeleton/SkeletonData.cpp "bridge/JniBridge.h"'
  'bridge/LumoAds.cpp "services/GlobalVar.h"'
  'services/GlobalVar.cpp "services/screen/Screen.h"'
  'services/screen/Destinations.cpp "shell/SceneMenu.h"'
  'games/SceneResult.cpp "engine/backends/sdl/SdlRenderer.h"'
  'engine/backends/sdl/SdlWindow.cpp "app/BookApp.h"'
  'engine/backends/sdl/SdlWindow.cpp "services/LumoAudio.h"'
  'engine/backends/sdl/NodePainter.cpp "shell/SceneMenu.h"'
  'engine/base/Trace.cpp "engine/nodes/Node.h"'
  'engine/nodes/Label.cpp "engine/backends/sdl/SdlRenderer.h"'
  'services/LumoRes.cpp <shell/SceneMenu.h>'
  'shell/SceneBye.cpp "story/StoryPage.h"'
  'story/SceneRead02.cpp "story/SceneRead03.h"'
)
# Appends a row's include to its file; prints where it landed ("file:line: includes ...").
plant() {
  local file="${1%% *}" include="${1#* }"
  mkdir -p "$tree/$(dirname "$file")"
  echo "#include $include" >>"$tree/$file"
  echo "$file:$(wc -l <"$tree/$file"): includes $include"
}

for row in "${allowed[@]}"; do plant "$row" >/dev/null; done
if ! out="$("$check" "$tree")"; then
  echo "a tree that follows the direction failed:"; echo "$out"; exit 1
fi

expected=()
for row in "${faults[@]}"; do expected+=("$(plant "$row")"); done
mkdir -p "$tree/engine/gadgets"
echo '#include "engine/base/Log.h"' >"$tree/engine/gadgets/Gadget.cpp"
expected+=("engine/gadgets/Gadget.cpp: in a folder the check does not rank")
if out="$("$check" "$tree")"; then
  echo "includes against the direction passed"; exit 1
fi
missed=0
for line in "${expected[@]}"; do
  grep -qF -- "$line" <<<"$out" || { echo "not named: $line"; missed=1; }
done
grep -qx "${#expected[@]} fault(s) against the folders' direction" <<<"$out" ||
  { echo "more named than planted:"; echo "$out"; missed=1; }
[ "$missed" = 0 ]
echo "the check names each of the ${#expected[@]} faults and nothing else"
