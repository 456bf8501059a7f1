#!/usr/bin/env bash
# Builds the game and runs every test, once plainly and once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)
# The plain build is the player's (Release, as ./play.sh builds it), so the
# tests run the optimised code players run and that build's warnings are
# errors here; the sanitizer build keeps its debug information for reports.
for variant in plain sanitize; do
  dir=build-tests-$variant
  sanitize=OFF
  type=Release
  [ "$variant" = sanitize ] && sanitize=ON type=RelWithDebInfo
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=$type -DBALVORIN_SANITIZE=$sanitize -DBALVORIN_WERROR=ON >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "== tests ($variant) =="
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
done
