#!/usr/bin/env bash
# The manual page renders without a single groff warning.
#   man_page_test.sh MAN_PAGE
set -u
out=$(groff -man -ww -z "$1" 2>&1)
status=$?
if [ $status -ne 0 ] || [ -n "$out" ]; then
  echo "FAILED: groff -man -ww -z $1 (status $status)"
  echo "$out"
  exit 1
fi
echo "manual page: renders cleanly"
