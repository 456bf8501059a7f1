#!/usr/bin/env bash
# Dependencies run one way: a subsystem folder includes app/, screens/ and
# itself, never another subsystem; screens/ includes only app/ and itself.
set -u
src=$(cd "$(dirname "$0")/../src" && pwd)
subsystems="hub lineup match matchday standings playoff finals"
bad=0
for s in $subsystems; do
  [ -d "$src/$s" ] || continue
  for o in $subsystems wiring ui drive; do
    [ "$o" = "$s" ] && continue
    if grep -rn "#include \"$o/" "$src/$s"; then bad=1; fi
  done
done
for o in $subsystems wiring ui drive; do
  if grep -rn "#include \"$o/" "$src/screens" "$src/app"; then bad=1; fi
done
if grep -rn '#include "screens/' "$src/app"; then bad=1; fi
[ $bad = 0 ] && echo "layering holds"
exit $bad
