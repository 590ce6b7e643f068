#!/bin/bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail

# The working directory stays as it is, so that a relative --data-dir means what the player expects.
root=$(dirname "$0")
"$root/tools/install-packages.sh" run
"$root/tools/build.sh" release smallgame >&2
exec "$root/build/release/smallgame" "$@"
