#!/bin/sh
# Takes a picture of every screen, page, popup and match in one language, into shots/LANGUAGE/:
#   tools/shots/take.sh de
# Run from the top of the source tree, after a build of the dev preset.
set -eu
language=${1:?"which language: en, de, ru, ja..."}
sed "s/{language}/$language/g" "$(dirname "$0")/every_screen.txt" | build/dev/bin/playtest -
