#!/bin/sh
# Checks that every #include of the game's layers points down, never up.
# The layers, lowest first: model (the state and its plain operations),
# assets (pictures, sounds and which sound an event asks for), rules, physics
# (the tick uses the pocketing rules), then the event handlers in ui; the
# renderer reads the core and the platform serves the renderer's and the
# sound's interfaces; app, the program's side, may include them all.
#   check_includes.sh [SOURCE_ROOT]
# Prints every upward include and their number; fails when there is one.
root=${1:-$(dirname "$0")/../..}
cd "$root" || exit 2

allowed() {
  case $1 in
    model) echo "model" ;;
    ports) echo "ports" ;;
    assets) echo "assets model" ;;
    rules) echo "rules assets model" ;;
    physics) echo "physics rules assets model" ;;
    ui) echo "ui ports physics rules assets model" ;;
    render) echo "render ports physics rules assets model" ;;
    # The key codes alone: the platform maps keys without seeing the game.
    platform) echo "platform ports render assets ui/key_codes.h" ;;
  esac
}

count=0
for layer in model ports assets rules physics ui render platform; do
  [ -d "$layer" ] || continue
  may=$(allowed "$layer")
  # "folder/file.h" includes only; system headers are the build's business.
  for hit in $(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"/]+/[^"]*"' "$layer" \
                 --include='*.h' --include='*.cpp' | tr -d ' \t'); do
    header=$(echo "$hit" | sed -E 's/.*#include"([^"]+)"/\1/')
    target=${header%%/*}
    case " $may " in
      *" $target "* | *" $header "*) ;;
      *)
        echo "upward include: ${hit%%:#*} -> $target/"
        count=$((count + 1))
        ;;
    esac
  done
done
echo "upward includes: $count"
[ "$count" -eq 0 ]
