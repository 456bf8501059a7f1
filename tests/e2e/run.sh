#!/usr/bin/env bash
# Plays one driver script. It passes when the driver exits with the code the
# script names on a line "# exit: N" (0 when it names none) and, where a
# file SCRIPT.out stands beside it, prints exactly what that file holds.
# "@FIXTURES@" in a script stands for the folder of the test fixtures.
#
# The script plays in a scratch folder of its own that links the game
# folder's (the working directory's) data and pictures: a game that ends
# through "Konec hry" writes score.blv there, never where another test
# running at the same time writes or reads its own.
set -u
drive=$1 script=$2
fixtures=$(cd "$(dirname "$0")/../fixtures" && pwd)
want=$(sed -n 's/^# exit: *\([0-9]*\).*/\1/p' "$script" | head -n1)
want=${want:-0}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/balvorin-e2e.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
for part in data images; do ln -s "$PWD/$part" "$scratch/$part"; done
out=$(sed "s|@FIXTURES@|$fixtures|g" "$script" | (cd "$scratch" && "$drive"))
code=$?
printf '%s\n' "$out"
if [ "$code" != "$want" ]; then
  echo "exit code $code, expected $want"
  exit 1
fi
expected="${script%.drv}.out"
if [ -f "$expected" ] && ! diff -u "$expected" <(printf '%s\n' "$out"); then
  echo "output differs from $expected"
  exit 1
fi
