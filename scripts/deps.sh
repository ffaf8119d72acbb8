#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. With --test: also what the
# tests and CI use (a second compiler and the desktop-file and AppStream validators).
set -euo pipefail

RQ_PACKAGES=(build-essential cmake qt6-base-dev qt6-serialport-dev libgl-dev fonts-wqy-microhei
    qt6-translations-l10n)
RQ_TEST_PACKAGES=(clang desktop-file-utils appstream shared-mime-info binutils util-linux imagemagick dpkg)

packages=("${RQ_PACKAGES[@]}")
for arg in "$@"; do
    case "$arg" in
    --test) packages+=("${RQ_TEST_PACKAGES[@]}") ;;
    *)
        echo "usage: scripts/deps.sh [--test]" >&2
        exit 2
        ;;
    esac
done

missing=()
for pkg in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -q
    $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
