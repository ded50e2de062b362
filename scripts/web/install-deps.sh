#!/usr/bin/env bash
# Installs the Debian packages the browser build and its tests need, when any is missing:
# emscripten, the tools that unpack Debian's source packages, Chromium for the page tests, and
# Node.js with npm where the machine has none of its own.
set -euo pipefail
PACKAGES=(emscripten dpkg-dev cmake ninja-build nlohmann-json3-dev fonts-dejavu-core chromium)
command -v npm >/dev/null 2>&1 || PACKAGES+=(nodejs npm)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
