#!/usr/bin/env bash
# cpack -G DEB makes a package that holds the tool, its manual page and the
# CMake package under /usr.
#   deb_test.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/log" 2>&1); then
  echo "FAILED: cpack"
  tail -n 30 "$work/log"
  exit 1
fi
deb=$(ls "$work"/out/*.deb 2> /dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAILED: no .deb made"; exit 1; }
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tagsmith ./usr/share/man/man1/tagsmith.1 ./usr/lib/cmake/Tagsmith/TagsmithConfig.cmake \
         ./usr/lib/cmake/Tagsmith/TagsmithConfigVersion.cmake ./usr/lib/cmake/Tagsmith/TagsmithAddPages.cmake; do
  grep -q " $f\$" <<< "$contents" || { echo "FAILED: $f is not in $(basename "$deb")"; echo "$contents"; exit 1; }
done
echo "Debian package: $(basename "$deb") holds what it should"
