#!/usr/bin/env bash
# The Debian package as a user gets it: CPack builds it from the build tree, its listing
# holds the programs, the menu entry, the icons and the metainfo, its dependencies came
# from dpkg-shlibdeps, and the zorvan-desktop extracted from it runs. The menu entry and
# the metainfo pass their validators.
# usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "check_package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}

dpkg-deb --field "$deb" Depends | grep -q 'libsdl2-2\.0-0' ||
    fail "Depends lacks libsdl2: $(dpkg-deb --field "$deb" Depends)"

dpkg-deb --contents "$deb" | awk '{print $NF}' >"$work/listing"
for path in ./usr/bin/zorvan ./usr/bin/zorvan-desktop \
    ./usr/share/applications/org.zorvan.Zorvan.desktop \
    ./usr/share/metainfo/org.zorvan.Zorvan.metainfo.xml \
    ./usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/org.zorvan.Zorvan.png; do
    grep -qxF "$path" "$work/listing" || fail "$path is not in the package"
done

dpkg-deb --extract "$deb" "$work/root"
got=$("$work/root/usr/bin/zorvan-desktop" --version)
[ "$got" = "zorvan-desktop $version" ] || fail "--version printed '$got'"

desktop-file-validate "$work/root/usr/share/applications/org.zorvan.Zorvan.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.zorvan.Zorvan.metainfo.xml" >"$work/as.log" ||
    { cat "$work/as.log" >&2; fail "appstreamcli validate failed"; }
grep -q '^Exec=zorvan-desktop$' "$work/root/usr/share/applications/org.zorvan.Zorvan.desktop" ||
    fail "the menu entry does not start zorvan-desktop"
echo "check_package: $(basename "$deb") ok"
