#!/usr/bin/env bash
# Installs Tagsmith from a build tree into a temporary prefix and builds the
# firmware-like project in tests/package/firmware against it, with Ninja:
# the program must find its pages; a second build must do nothing; touching
# a page, WvUsrDct.txt or TsSetUp.txt must convert again and rebuild; a page
# with an error must fail the build with the page's path and line.
#   firmware_test.sh BUILD_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; [ -f "$work/log" ] && tail -n 30 "$work/log"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" > "$work/log" 2>&1 || fail "install"
cp -a "$here/firmware" "$work/project"
site="$work/project/site"
cmake -S "$work/project" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DKTEXTERN_DIR="$here/../support" > "$work/log" 2>&1 || fail "configure"
build_step() { cmake --build "$work/build" > "$work/log" 2>&1; }

build_step || fail "first build"
"$work/build/firmware" || fail "the program does not find its pages (status $?)"
build_step || fail "second build"
grep -q "ninja: no work to do" "$work/log" || fail "a second build did work"

for f in index.htm WvUsrDct.txt TsSetUp.txt; do
  touch "$site/$f"
  build_step || fail "build after touching $f"
  grep -q "Tagsmith: converting site.bat" "$work/log" || fail "touching $f did not convert again"
  grep -q "Building C object CMakeFiles/pages.dir/site/index.c.o" "$work/log" || fail "touching $f did not rebuild"
  build_step && grep -q "ninja: no work to do" "$work/log" || fail "the build after touching $f did not settle"
done

printf '<P>one</P>\n<P>two</FORM></P>\n' >> "$site/index.htm"
line=$(wc -l < "$site/index.htm")
build_step && fail "a page with an error built"
grep -q "^$site/index.htm:$line: error: \"</FORM>\" tag was detected when not in a form$" "$work/log" ||
  fail "no message with the page's path and line"
echo "firmware project: passed"
