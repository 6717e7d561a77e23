#!/usr/bin/env bash
# The formatting check passes sources that follow the tree's .clang-format and fails,
# naming only those, on sources that do not: in a plain folder and in a git work tree
# (where it reads the tracked files).
# Usage: check-format-catches.sh scripts/check-format
set -euo pipefail
check="$1"
style="$(dirname "$check")/../.clang-format"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
cp "$style" "$tree/.clang-format"
mkdir -p "$tree/story"
printf 'int answer() { return 42; }\n' >"$tree/story/Tidy.cpp"
printf '#pragma once\nint answer();\n' >"$tree/story/Tidy.h"

for kind in folder "git work tree"; do
  if [ "$kind" != folder ]; then git -C "$tree" init -q && git -C "$tree" add -A; fi
  "$check" "$tree" >/dev/null || { echo "formatted sources failed in a $kind"; exit 1; }
  printf 'int  answer( ){return 42;}\n' >"$tree/story/Untidy.cpp"
  [ "$kind" = folder ] || git -C "$tree" add story/Untidy.cpp
  if out="$("$check" "$tree")"; then
    echo "an unformatted source passed in a $kind"; exit 1
  fi
  grep -q 'story/Untidy.cpp: not formatted' <<<"$out" || { echo "$out"; exit 1; }
  if grep -q 'story/Tidy\.' <<<"$out"; then echo "a formatted source named: $out"; exit 1; fi
  rm "$tree/story/Untidy.cpp"
  [ "$kind" = folder ] || git -C "$tree" rm -q --cached story/Untidy.cpp
done
echo "the check names the unformatted source and only it"
