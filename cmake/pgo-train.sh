#!/usr/bin/env bash
# The training run of a profile-optimized build: runs a copy of the tool built
# with -fprofile-generate over the example site (every tag family, images, a
# user dictionary) and over generated status pages, as hard and as soft pages,
# then copies the profile files it left into the main build directory, where
# each lies beside the object file it belongs to.
#   pgo-train.sh SOURCE_DIR TRAINING_BUILD_DIR MAIN_BUILD_DIR
set -eu
source_dir=$1 training=$2 main=$3
tool=$training/tagsmith
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Counts add up from run to run: a profile of earlier code would be wrong.
find "$training" -name '*.gcda' -delete

run() {
  if ! TAGSMITH_JOBS=1 "$tool" "$@" > "$work/log" 2>&1; then
    echo "pgo-train.sh: the training run failed in $PWD: $tool $*" >&2
    cat "$work/log" >&2
    exit 1
  fi
}

cp -a "$source_dir/examples/site" "$work/example"
(cd "$work/example" && run)

mkdir "$work/status"
cd "$work/status"
"$source_dir/bench/make_status_site.sh" pages 24 4711
: > WvUsrDct.txt
run -BUFFERSIZEMULTIPLIER 8 pages.bat
run -BUFFERSIZEMULTIPLIER 20 -DOSOFTPAGECOMPRESSION pages.bat

cd "$training"
find . -name '*.gcda' | while read -r profile; do
  mkdir -p "$main/$(dirname "$profile")"
  cp "$profile" "$main/$profile"
done
