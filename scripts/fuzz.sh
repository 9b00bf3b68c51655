#!/usr/bin/env bash
# A long libFuzzer session on the readers of files from disk (clang, the fuzz preset).
#
#   bash scripts/fuzz.sh [target] [seconds]
#
# target   a target name (save_current, save_nrbf, daily_catalogue, daily_response, settings,
#          level_file, clip_cache, atlas_cache, scripted_input) or the start of one ("save" runs both save targets);
#          every target when left out
# seconds  how long each target runs; 300 when left out
#
# Each target starts from the committed seeds in fuzz/corpus/<target>/ and keeps what it
# learns in build/fuzz/fuzz/<target>/corpus/, so a later session continues from there. Crashes
# land in build/fuzz/fuzz/<target>/artifacts/; copy one into fuzz/corpus/<target>/ once it is
# fixed, and `make test` replays it from then on. Exits non-zero when any target failed.
set -euo pipefail
cd "$(dirname "$0")/.."

filter=${1:-}
seconds=${2:-300}
targets=()
for source in fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  [[ "$name" == "$filter"* ]] && targets+=("$name")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no target matches '$filter' (targets: $(ls fuzz/*_fuzz.cpp | xargs -n1 basename | sed 's/_fuzz.cpp//' | tr '\n' ' '))" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --parallel "${JOBS:-6}" --target "${targets[@]/#/fuzz_}"

status=0
summary=()
for name in "${targets[@]}"; do
  work=build/fuzz/fuzz/$name
  mkdir -p "$work/corpus" "$work/artifacts"
  options=(-max_total_time="$seconds" -max_len=8192 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$work/artifacts/")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  echo "fuzz: $name for $seconds s"
  set +e
  "build/fuzz/fuzz/fuzz_$name" "${options[@]}" "$work/corpus" "fuzz/corpus/$name" 2>&1 |
    tee "$work/last.log" | grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|==|SUMMARY|Done )'
  result=${PIPESTATUS[0]}
  set -e
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$work/last.log" | grep -oE '[0-9]+$' || echo "?")
  time=$(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$work/last.log" | grep -oE '[0-9]+ second' | grep -oE '[0-9]+' || echo "$seconds")
  units=$(ls "$work/corpus" | wc -l)
  if [ "$result" -ne 0 ]; then
    status=1
    summary+=("$name: FAILED after $runs executions, see $work/last.log and $work/artifacts/")
  else
    summary+=("$name: $runs executions in $time s, no failure; $units inputs kept in $work/corpus")
  fi
done

echo
printf 'fuzz: %s\n' "${summary[@]}"
exit $status
