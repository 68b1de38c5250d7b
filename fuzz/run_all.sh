#!/bin/sh
# run_all.sh BUILD_FUZZ_DIR SECONDS: every fuzz target at once, one process
# each, for SECONDS. Fails when any of them found something.
set -u
here=$(cd "$(dirname "$0")" && pwd)
data=$1 seconds=$2
pids=""
for stage in lexer parser generator; do
  echo "fuzz: $stage for ${seconds}s, log in $data/$stage.log"
  sh "$here/run_fuzz.sh" "$data/${stage}_fuzz" "$data" "$here/regressions/$stage" "$seconds" >"$data/$stage.log" 2>&1 &
  pids="$pids $!"
done
status=0
for pid in $pids; do wait "$pid" || status=1; done
for stage in lexer parser generator; do
  echo "== $stage: $(grep -E '^(Done|stat::number_of_executed_units|==[0-9]+==ERROR|== fuzz finding)' "$data/$stage.log" | tr '\n' ' ')"
done
[ "$status" -eq 0 ] || echo "fuzz: findings in $data/findings/"
exit "$status"
