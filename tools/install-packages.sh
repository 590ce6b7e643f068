#!/bin/bash
# Installs whatever is missing from the named sections of packages.txt.
# Usage: tools/install-packages.sh SECTION...
set -euo pipefail

list="$(dirname "$0")/../packages.txt"

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: going on as if the packages in packages.txt were installed." >&2
    exit 0
fi

missing=()
for section in "$@"; do
    while read -r package; do
        if ! dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
            missing+=("$package")
        fi
    done < <(awk -v wanted="[$section]" '/^\[/ { section = $1 } section == wanted && /^[a-z]/ { print $1 }' "$list")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing missing packages: ${missing[*]}" >&2
as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
