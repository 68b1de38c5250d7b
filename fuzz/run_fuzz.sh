#!/bin/sh
# run_fuzz.sh TARGET DATA_DIR REGRESSIONS SECONDS
#
# Runs one fuzz target from the seeds (DATA_DIR/seeds), the regression cases
# (REGRESSIONS) and the corpus earlier runs grew (DATA_DIR/corpus/<target>,
# the only folder it adds to). SECONDS 0 replays those inputs once and stops.
# A crash, hang, leak or sanitizer report ends the run with a non-zero status
# and leaves the input in DATA_DIR/findings/<target>/.
set -eu
# The targets work in their module folder: every path given to them is absolute.
target=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
data=$(cd "$2" && pwd)
regressions=$3 seconds=$4
if [ -d "$regressions" ]; then regressions=$(cd "$regressions" && pwd); fi
name=$(basename "$target")
corpus=$data/corpus/$name
findings=$data/findings/$name
mkdir -p "$corpus" "$findings"

set -- -dict="$data/kela.dict" -artifact_prefix="$findings/" -timeout=10 -rss_limit_mb=2048 \
  -max_len=8192 -close_fd_mask=1 -print_final_stats=1
if [ "$seconds" -eq 0 ]; then
  set -- "$@" -runs=0
else
  set -- "$@" -max_total_time="$seconds" "$corpus"
fi
set -- "$@" "$data/seeds"
if [ -d "$regressions" ]; then set -- "$@" "$regressions"; fi
exec nice -n 10 "$target" "$@"
