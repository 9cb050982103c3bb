#!/usr/bin/env bash
# The two checkers of the real-page test on small fixtures, so that a checker
# that lets everything pass shows: what expand_page serves for a hand-written
# page file (tools/page.c and its dictionary; tools/page.items was written
# from the phrase rules by hand), the faults it reports, and which
# differences compare_page allows and which it does not. Last, a page that
# holds every system phrase (tools/phrases.htm, in various letter cases and
# white space) is converted, and what the device serves for it agrees with it.
#
#   tools_test.sh --tool TAGSMITH --expand EXPAND_PAGE --compare COMPARE_PAGE
set -u
here=$(cd "$(dirname "$0")" && pwd)
tool="" expand="" compare=""
while [ $# -gt 0 ]; do
  case "$1" in
    --tool) tool=$(realpath "$2"); shift 2 ;;
    --expand) expand=$(realpath "$2"); shift 2 ;;
    --compare) compare=$(realpath "$2"); shift 2 ;;
    *) echo "usage: tools_test.sh --tool T --expand E --compare C" >&2; exit 2 ;;
  esac
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/tools/* "$work/"
cd "$work" || exit 2
failed=0
fail() { echo "FAILED: $*"; failed=1; }

if ! "$expand" --items page.c > items 2> errors; then
  fail "expand_page --items page.c: $(cat errors)"
elif ! diff -u page.items items; then
  fail "expand_page --items page.c serves otherwise than page.items"
fi
# The whole page: the items of page.items in turn, a zero byte for the record.
{
  printf '<html>\n<head>\n<title>Caf\351 |</title>\n</head>\n<body>\n\n<table><tr><td>xy</td>\n'
  printf '\351\350\0<li></table>\n</body>\n</html>\n\n'
} > served.expected
"$expand" --records page.c > served.page
cmp -s served.expected served.page || fail "expand_page --records page.c: not the items of page.items in turn"
"$expand" --max-item-bytes 76 page.c > /dev/null || fail "the first item's 76 bytes are too many"

# Faults: the file changed, the sed command that changes it, the switches,
# and a part of the message that expand_page must give.
faults=(
  'page.c|s/Caf\\373\\351/Caf\\351/||the byte \351 stands in text without the escape byte'
  'page.c|s/"\\351\\350"/"\\351" C_oB "\\350"/||a phrase in an item of extended characters'
  'page.c|s/C_oTABLE USR/C_oTABLES USR/||C_oTABLES is not a phrase'
  'WvUsrDct.h|s/377\\001/377\\007/||beyond the table'
  'page.c||--max-item-bytes 75|76 bytes, more than an item may hold (75)'
)
for fault in "${faults[@]}"; do
  IFS='|' read -r file edit switches message <<< "$fault"
  cp "$here/tools/page.c" "$here/tools/WvUsrDct.h" .
  [ -n "$edit" ] && sed -i "$edit" "$file"
  # shellcheck disable=SC2086
  if "$expand" $switches page.c > /dev/null 2> errors; then
    fail "expand_page took a fault: $fault"
  elif ! grep -qF "$message" errors; then
    fail "expand_page: \"$message\" expected, got: $(cat errors)"
  fi
done

# compare_page: a page, the text served for it (\0 a record), whether the
# two agree.
cases=(
  'tag and attribute case, quotes, absorbed white space, a record, line ends|<TD ALIGN="Center">a</TD>\r\n  <P>b <input type=text name=x>\r\nc</p>|<td align=center>a</td>\n<p>\nb \0c</p>|agree'
  'an attribute phrase in text|set  WIDTH = 5 and\nALIGN = "LEFT".|set  width= 5 and align=left.|agree'
  'a word changed|<p>one two</p>|<p>one too</p>|differ'
  'a blank lost after a phrase that keeps white space|<b>x</b> y|<b>x</b>y|differ'
  'an attribute value in another case|<a href="X">|<a href=x>|differ'
  'a record missing|a <input name=x> b|a b|differ'
  'a record too many|a b|a \0b|differ'
  'a tag lost at the end|<p>x</p>|<p>x|differ'
)
for case in "${cases[@]}"; do
  IFS='|' read -r what page served expected <<< "$case"
  printf "$page" > page.html
  printf "$served" > served
  if "$compare" page.html served > report; then got=agree; else got=differ; fi
  [ "$got" = "$expected" ] || fail "compare_page, $what: the texts $got; $(cat report)"
done
mkdir phrases
cp "$here/tools/phrases.htm" phrases/
: > phrases/WvUsrDct.txt
if ! (cd phrases && "$tool" phrases.htm > out 2>&1); then
  fail "phrases.htm does not convert: $(cat phrases/out)"
else
  used=$(grep -o '\bC_[A-Za-z0-9_]*' phrases/phrases.c | sort -u | wc -l)
  [ "$used" -eq 96 ] || fail "phrases.htm gives $used of the 96 system phrases"
  if ! "$expand" --records phrases/phrases.c > phrases/served 2> errors; then
    fail "expand_page phrases.c: $(cat errors)"
  elif ! "$compare" phrases/phrases.htm phrases/served; then
    fail "the device serves phrases.htm otherwise"
  fi
fi
[ $failed -eq 0 ] && echo "realpages_tools: passed"
exit $failed
