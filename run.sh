#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_packages
build release MorvenaTrusa
exec build/release/bin/MorvenaTrusa "$@"
