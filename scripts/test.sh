#!/usr/bin/env bash
# Builds Kelvarin with its tests and runs them all.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build
ctest --test-dir "$BUILD" --output-on-failure
