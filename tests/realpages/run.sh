#!/usr/bin/env bash
# Real pages (pages/, taken from the documentation of Debian packages; see
# README.md here) converted the way a device developer converts a site of
# ordinary pages: one run per page, in a fresh directory holding the pages
# and the settings TsSetUp.txt of this folder, once with the user dictionary
# WvUsrDct.txt of this folder and once with an empty one. Then:
#  - each page converts or is refused with the first error message that
#    expected.txt gives it, so that a change in what is accepted shows;
#  - every file a converted page's run writes compiles as ISO C with
#    trigraphs and warnings as errors against the stand-in server header;
#  - the text the device serves for each converted page, expanded from its
#    generated file and the user dictionary (expand_page), is the page again
#    as far as the phrases allow (compare_page).
#
#   run.sh --tool TAGSMITH --expand EXPAND_PAGE --compare COMPARE_PAGE [--cc CC] [--update]
#
# --update writes this run's outcomes into expected.txt (and still runs the
# checks); read the diff before committing it.
set -u
here=$(cd "$(dirname "$0")" && pwd)
support=$(cd "$here/../support" && pwd)
tool="" expand="" compare="" cc=cc update=0
while [ $# -gt 0 ]; do
  case "$1" in
    --tool) tool=$2; shift 2 ;;
    --expand) expand=$2; shift 2 ;;
    --compare) compare=$2; shift 2 ;;
    --cc) cc=$2; shift 2 ;;
    --update) update=1; shift ;;
    *) echo "usage: run.sh --tool T --expand E --compare C [--cc CC] [--update]" >&2; exit 2 ;;
  esac
done
if [ -z "$tool" ] || [ -z "$expand" ] || [ -z "$compare" ]; then
  echo "run.sh: --tool, --expand and --compare are needed" >&2
  exit 2
fi
tool=$(realpath "$tool") expand=$(realpath "$expand") compare=$(realpath "$compare")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=0

# The first message of a refused page that is not a warning, after the line
# that names the page, with the lines that continue it (they begin with a
# blank).
first_error() {
  awk '!started { started = /^Converting /; next }
       /^Warning on line/ { warning = 1; next }
       /^ / && warning { next }
       { warning = 0 }
       message == "" { message = $0; next }
       /^ / { message = message $0; next }
       { exit }
       END { print message }'
}

failed=0
# Converts, expands, compares and compiles the pages in directory $1, which
# holds the user dictionary to use; writes the outcomes to $1/outcomes.txt.
convert_pages() {
  local dir=$1 what=$2
  cp "$here"/pages/*.html "$here/TsSetUp.txt" "$dir/"
  cd "$dir" || exit 2
  : > outcomes.txt
  local generated=() page name base status
  for page in "$here"/pages/*.html; do
    name=$(basename "$page")
    base=${name%.html}
    "$tool" "$name" > "$base.out" 2>&1
    status=$?
    if [ $status -eq 0 ]; then
      echo "$name converts" >> outcomes.txt
      generated+=("$dir/$base.c" "$dir/${base}_v.c")
      if ! "$expand" --records "$base.c" > "$base.served" 2> "$base.expand"; then
        echo "FAILED to expand $name ($what): $(cat "$base.expand")"
        failed=1
      elif ! "$compare" "$name" "$base.served"; then
        echo "FAILED: the device serves $name otherwise ($what)"
        failed=1
      fi
    elif [ $status -eq 1 ]; then
      echo "$name refused: $(first_error < "$base.out")" >> outcomes.txt
    else
      echo "$name ends with status $status: $(tail -n 1 "$base.out")" >> outcomes.txt
    fi
  done
  # The dictionary files are written anew by each run, alike; compiled once.
  [ -f WvUsrDct.c ] && generated+=("$dir/WvUsrDct.c")
  [ ${#generated[@]} -gt 0 ] || return
  mkdir objects
  if ! (cd objects && "$cc" -std=c99 -trigraphs -Wall -Wextra -Werror -Wno-unused-parameter \
      -Wno-missing-field-initializers -I "$support" -I "$dir" -c "${generated[@]}" \
      > ../cc.log 2>&1); then
    echo "FAILED to compile the generated files ($what):"
    head -n 40 cc.log
    failed=1
  fi
}

# Once with this folder's user dictionary, so that user phrases have their
# part in the served text, and once with an empty one, as most sites have.
mkdir "$work/user" "$work/empty"
cp "$here/WvUsrDct.txt" "$work/user/"
: > "$work/empty/WvUsrDct.txt"
convert_pages "$work/user" "with the user dictionary"
convert_pages "$work/empty" "with an empty user dictionary"
outcomes="$work/user/outcomes.txt"
if ! diff -u "$outcomes" "$work/empty/outcomes.txt" > "$work/dictionaries.diff"; then
  echo "FAILED: the user dictionary decides which pages convert"
  echo "(- with the user dictionary, + with an empty one)"
  tail -n +3 "$work/dictionaries.diff"
  failed=1
fi

if [ $update -eq 1 ]; then
  {
    echo "# Each page of pages/ and what converting it gives today: \"converts\", or"
    echo "# \"refused:\" and the first error message. Written by run.sh --update."
    cat "$outcomes"
  } > "$here/expected.txt"
  echo "realpages: wrote expected.txt"
elif ! diff -u <(grep -v '^#' "$here/expected.txt") "$outcomes" > "$work/outcomes.diff"; then
  echo "FAILED: the pages converted or were refused otherwise than expected.txt says"
  echo "(- expected, + this run; run.sh --update records this run)"
  tail -n +3 "$work/outcomes.diff"
  failed=1
fi
converted=$(grep -c ' converts$' "$outcomes")
echo "realpages: $(wc -l < "$outcomes") pages, $converted converted and held against the served text"
exit $failed
