#!/usr/bin/env bash
# scripts/run writes the stand-in book when it is missing, older than the tool that writes
# it, or cut short while being written, saying so in one line; otherwise it starts the
# runner on the book as it is. Run on a copy of the script, beside a build step that does
# nothing and stand-ins of the runner and the tool.
set -euo pipefail
run="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/scripts" "$root/build"
cp "$run" "$root/scripts/run"
printf '#!/usr/bin/env bash\n' >"$root/scripts/build"
printf '#!/usr/bin/env bash\necho "runner $*"\n' >"$root/build/tiko"
# The tool notes each writing; with CUT_SHORT it stops half way, as an interrupted one.
cat >"$root/build/tiko_placeholders" <<'TOOL'
#!/usr/bin/env bash
mkdir -p "$1" && echo half >"$1/picture.png" && echo written >>"$(dirname "$0")/writings"
[[ -z "${CUT_SHORT:-}" ]]
TOOL
chmod +x "$root/scripts/"* "$root/build/tiko" "$root/build/tiko_placeholders"
# Built a while ago, so a book written now is clearly the newer.
touch -d '-10 minutes' "$root/build/tiko_placeholders"

writings() { if [[ -f "$root/build/writings" ]]; then wc -l <"$root/build/writings"; else echo 0; fi; }
# Runs the copy; fails unless the book was written `want` times in all by then and
# standard error says so in one line exactly when it was written this time.
expect() {
  local want="$1" before err
  shift
  before="$(writings)"
  err="$("$root/scripts/run" "$@" 2>&1 >"$root/out")" || true
  if [[ "$(writings)" != "$want" ]]; then
    echo "after '$*': written $(writings) times, want $want"; exit 1
  fi
  if [[ "$want" != "$before" ]]; then
    [[ "$(wc -l <<<"$err")" == 1 && "$err" == *"writing the stand-in book"* ]] ||
      { echo "writing said: '$err'"; exit 1; }
  else
    [[ -z "$err" ]] || { echo "not writing said: '$err'"; exit 1; }
  fi
}

expect 1 --help
grep -q "^runner --assets $root/build/placeholder-assets --help$" "$root/out"
expect 1 --headless
expect 1 --help
# A book from before the tool was built.
age() { find "$root/build/placeholder-assets" -exec touch -d '-20 minutes' {} +; }
age
expect 2 --headless
expect 2 --headless
age
CUT_SHORT=1 expect 3 --headless
if grep -q "^runner" "$root/out"; then echo "the runner started on a book cut short"; exit 1; fi
expect 4 --headless
expect 4 --headless
expect 4 --assets /elsewhere
echo "the book is written when missing, stale or cut short, and only then"
