#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it installs.
# Usage: debian_package.sh <build directory>
set -eu
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
package="$(ls "$work"/*.deb)"
contents="$(dpkg-deb -c "$package")"
for file in ./usr/bin/qvk ./usr/bin/qvk-calc ./usr/share/man/man1/qvk-calc.1 \
            ./usr/share/applications/qvk.desktop ./usr/share/icons/hicolor/48x48/apps/qvk.png; do
  grep -q " $file\$" <<<"$contents" || { echo "missing in the package: $file"; exit 1; }
done
depends="$(dpkg-deb -f "$package" Depends)"
grep -q libqt6widgets6 <<<"$depends" || { echo "no dependency on Qt Widgets: $depends"; exit 1; }
echo "$(basename "$package"): $(grep -c . <<<"$contents") entries; Depends: $depends"
