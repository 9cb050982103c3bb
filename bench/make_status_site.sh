#!/usr/bin/env bash
# Writes a site of tag-heavy status pages into DIR (which must not exist) and
# DIR.bat, the batch file that lists them: each page has a page header, tables
# whose rows mostly show a live value through a display tag, and a settings
# form after every third table. The same seed gives the same pages on every
# machine (a Park-Miller generator in awk).
#   bench/make_status_site.sh DIR PAGES [SEED]
set -eu
dir=$1 pages=$2 seed=${3:-20030614}
mkdir "$dir"
awk -v pages="$pages" -v dir="$dir" -v seed0="$seed" 'function rnd(n) { seed = (seed * 16807) % 2147483647; return seed % n }
function pick(list,   parts, n) { n = split(list, parts, "|"); return parts[rnd(n) + 1] }
BEGIN {
  seed = seed0
  words = "port|link|status|uptime|errors|packets|address|gateway|mask|speed|duplex|vlan|traffic|temperature|fan|power|firmware|serial|model"
  types = "ASCII|UNSIGNED32|SIGNED16|DOTFORM|HEX|UNSIGNED8"
  access = "DIRECT|FUNCTION|COMPLEX"
  for (p = 0; p < pages; p++) {
    file = sprintf("%s/stat%03d.htm", dir, p)
    printf "<!-- WvPageHeader WvRefreshTime=10 WvAccess=REALM1 -->\n<HTML>\n<HEAD>\n<TITLE>Status %d</TITLE>\n</HEAD>\n<BODY>\n", p > file
    printf "<H1>Port status, unit %d</H1>\n", p > file
    size = 0
    for (t = 0; size < 30000; t++) {
      printf "<H2>%s %s</H2>\n<TABLE BORDER=1 CELLPADDING=2>\n<TR><TH>Port</TH><TH>%s</TH><TH>Value</TH></TR>\n", pick(words), pick(words), pick(words) > file
      rows = 10 + rnd(10)
      for (r = 0; r < rows; r++) {
        if (rnd(10) < 8) {
          value = sprintf("<!-- WvDisplayText WvGetPtr=Stat%d_%d_%d WvGetType=%s WvTextType=%s WvSize=%d -->12345<!-- WvEnd -->",
                          p, t, r, pick(access), pick(types), 4 + rnd(20))
        } else {
          value = sprintf("%s %d", pick(words), rnd(1000))
        }
        line = sprintf("<TR><TD ALIGN=right>%d</TD><TD>%s&nbsp;%s</TD><TD>%s</TD></TR>\n", r + 1, pick(words), pick(words), value)
        printf "%s", line > file
        size += length(line)
      }
      printf "</TABLE>\n" > file
      # A settings form after every third table: inputs, a check box and a
      # selection list, as the configuration pages of a device have them.
      if (t % 3 == 2) {
        line = sprintf("<FORM ACTION=\"/Forms/stat%03d_%d\" METHOD=POST>\n<TABLE>\n", p, t)
        line = line sprintf("<TR><TD>Name</TD><TD><INPUT TYPE=text NAME=name%d SIZE=16 MAXLENGTH=32></TD></TR>\n", t)
        line = line sprintf("<TR><TD>Limit</TD><TD><!-- WvFormInput NAME=limit%d WvTextType=UNSIGNED16 WvGetPtr=GetLimit%d WvSetPtr=SetLimit%d WvGetType=FUNCTION WvSetType=FUNCTION -->100<!-- WvEnd --></TD></TR>\n", t, t, t)
        line = line sprintf("<TR><TD>Enabled</TD><TD><INPUT TYPE=checkbox NAME=enabled%d></TD></TR>\n", t)
        line = line sprintf("<TR><TD>Speed</TD><TD><SELECT NAME=speed%d><OPTION VALUE=10>10 Mb/s<OPTION VALUE=100 SELECTED>100 Mb/s<OPTION VALUE=1000>1 Gb/s</SELECT></TD></TR>\n", t)
        line = line "</TABLE>\n<INPUT TYPE=submit VALUE=Apply>\n</FORM>\n"
        printf "%s", line > file
        size += length(line)
      }
    }
    printf "<HR>\n</BODY>\n</HTML>\n" > file
    close(file)
  }
}'
ls "$dir"/*.htm > "$dir.bat"
