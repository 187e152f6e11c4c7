#!/bin/sh
# clang-tidy-16 on one file, within a bound of time (TIDY_FILE_SECONDS, 300 by default): a check that runs away on a
# file fails the run and names the file, rather than holding the whole run. `./test --tidy` runs each file through it.
limit=${TIDY_FILE_SECONDS:-300}
status=0
timeout "$limit" clang-tidy-16 "$@" || status=$?
if [ "$status" -eq 124 ]; then
  for last; do :; done
  echo "clang-tidy-16 ran for more than $limit s on $last: find the check that runs away there" >&2
fi
exit "$status"
