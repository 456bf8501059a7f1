#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run, if any is
# missing, and any further packages named as arguments (CI's own tools).
# Runs apt-get as root, through sudo otherwise.
set -euo pipefail
# qt6-translations-l10n: Qt's own Czech texts for the standard buttons of the message boxes.
packages=(build-essential cmake qt6-base-dev qt6-translations-l10n libgtest-dev python3 fonts-wine fonts-dejavu-core clang-format libbenchmark-dev "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
