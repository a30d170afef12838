#!/usr/bin/env bash
# Installs the Debian packages the build needs, and nothing when all are present.
# Works as root without sudo, and through sudo otherwise.
set -euo pipefail
packages=(
    cmake ninja-build g++ make pkg-config
    clang libclang-rt-14-dev
    libsdl2-dev
    libpng-dev zlib1g-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    # zorvan-desktop's package and its checks: CPack's dpkg-shlibdeps and file, the
    # validators of the menu entry and the AppStream metainfo
    dpkg-dev file desktop-file-utils appstream
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "install-deps: missing packages (${missing[*]}) and neither root nor sudo" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
