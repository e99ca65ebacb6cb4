#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to ctest: ./test.sh -R Save
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_packages
build release
ctest --test-dir build/release --parallel "$(nproc)" --output-on-failure "$@"
