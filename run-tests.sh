#!/usr/bin/env bash
# Builds the game and runs every test, once plainly and once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)
for variant in plain sanitize; do
  dir=build-tests-$variant
  sanitize=OFF
  [ "$variant" = sanitize ] && sanitize=ON
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBALVORIN_SANITIZE=$sanitize -DBALVORIN_WERROR=ON >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "== tests ($variant) =="
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
done
