#!/usr/bin/env bash
# Sets up what is missing, then runs every check, side by side where one does
# not need another's result:
#   format                 the sources as .clang-format lays them out
#   native, native-clang   g++ and clang: the suites, each test program also
#                          under valgrind
#   native-sanitize, native-sanitize-clang
#                          the same under the sanitizers
#   fuzz                   the fuzz targets, bounded runs
#   windows, windows-clang the Windows build by g++ and by clang, its tests
#                          under Wine in Xvfb, in both Wine prefixes
#   analysis               clang-tidy and cppcheck (scripts/analyze.sh)
# A preset's step is its workflow: configure, build, test. windows-clang
# compares its program with the windows build's, and both run their tests in
# the same Wine prefixes, so its tests wait for the windows step to end; the
# analysis waits for the configures whose compile databases it reads.
#
#   scripts/test.sh [STEP...]   only these steps (windows-clang brings windows)
#
# QUORBIX_JOBS (by default the CPUs, nproc) is the number of build jobs of all
# the presets together, which share one make jobserver, and sets how many
# tests run at once. Each step's output goes to build/logs/STEP.log; a step
# that fails is named with the tail of its log as soon as it fails, the other
# steps run on, and the command exits non-zero.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1

all_steps=(format native native-clang native-sanitize native-sanitize-clang fuzz windows windows-clang analysis)

jobs=${QUORBIX_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "test.sh: QUORBIX_JOBS must be a positive whole number, not '$jobs'" >&2
  exit 2
fi
# The native tests keep the CPUs busy, and several presets test at once; the
# Windows tests mostly wait for Wine, so more of them run at once than CPUs.
# The analysis takes longest of all the steps, so it has every CPU.
native_test_jobs=$((jobs / 2 > 2 ? jobs / 2 : 2))
windows_test_jobs=$((jobs > 4 ? jobs : 4))
analysis_jobs=$jobs

selected=()
if [ $# -eq 0 ]; then
  selected=("${all_steps[@]}")
else
  for step in "$@"; do
    if [[ " ${all_steps[*]} " != *" $step "* ]]; then
      echo "test.sh: no step '$step' (there are: ${all_steps[*]})" >&2
      exit 2
    fi
  done
  for step in "${all_steps[@]}"; do
    for wanted in "$@"; do
      if [ "$wanted" = "$step" ] || { [ "$step" = windows ] && [ "$wanted" = windows-clang ]; }; then
        selected+=("$step")
        break
      fi
    done
  done
fi
is_selected() { [[ " ${selected[*]} " == *" $1 "* ]]; }

"$root/scripts/setup.sh" || exit 1

# Nothing of the caller's may set the builds' or the tests' parallelism.
unset MAKEFLAGS MFLAGS MAKELEVEL CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL

logs=$root/build/logs
mkdir -p "$logs"
for step in "${selected[@]}"; do
  rm -f "$logs/$step".{log,phases,done,configured,failed-phase}
done

# The make jobserver that every build takes its jobs from: a pipe holding one
# byte per job. A build takes a byte before it starts, for the job that make
# counts as its own, and gives it back when it ends.
jobserver_fifo=$(mktemp -u)
mkfifo "$jobserver_fifo" || exit 1
exec {jobserver}<>"$jobserver_fifo"
rm -f "$jobserver_fifo"
printf "%${jobs}s" '' | tr ' ' + >&"$jobserver"

# make sets the pipe non-blocking while it uses it, so a read can find it
# empty instead of waiting.
build() {
  local token status=0
  until read -r -n 1 -u "$jobserver" token 2>/dev/null && [ -n "$token" ]; do
    sleep 0.2
  done
  MAKEFLAGS="-j$jobs --jobserver-auth=$jobserver,$jobserver" "$@" || status=$?
  printf %s "$token" >&"$jobserver"
  return "$status"
}

# xvfb-run -a takes the first display number that has no lock file, so two
# that start at once can take the same: they start one at a time, and the
# lock is let go once the display is up.
in_xvfb() {
  local lock status=0
  exec {lock}>"$logs/.xvfb.lock"
  flock "$lock"
  # shellcheck disable=SC2016 # the inner shell expands them
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    /bin/bash -c 'flock -u "$1" && shift && exec "$@"' unlock "$lock" "$@" || status=$?
  exec {lock}>&-
  return "$status"
}

# phase STEP NAME COMMAND...: one phase of a step, its time written down.
phase() {
  local step=$1 name=$2 started=$SECONDS status=0
  shift 2
  echo "== $step: $name: $*"
  "$@" || status=$?
  echo "$name $((SECONDS - started))" >>"$logs/$step.phases"
  if [ "$status" -ne 0 ]; then
    echo "== $step: $name failed (exit $status)"
    echo "$name" >"$logs/$step.failed-phase"
  fi
  return "$status"
}

# await STEP EVENT: until STEP has reached EVENT (configured, done); fails
# when STEP ended without reaching it.
await() {
  local step=$1 event=$2
  is_selected "$step" || return 0
  until [ -e "$logs/$step.$event" ]; do
    if [ -e "$logs/$step.done" ]; then
      echo "== $step ended without being $event"
      return 1
    fi
    sleep 1
  done
}

preset_step() {
  local preset=$1
  phase "$preset" configure cmake --preset "$preset" || return
  touch "$logs/$preset.configured"
  phase "$preset" build build cmake --build --preset "$preset" || return
  if [ "$preset" = windows-clang ]; then
    phase "$preset" "wait for windows" await windows "done" || return
  fi
  case $preset in
    windows*) phase "$preset" test in_xvfb ctest --preset "$preset" -j "$windows_test_jobs" ;;
    *) phase "$preset" test ctest --preset "$preset" -j "$native_test_jobs" ;;
  esac
}

await_databases() {
  local preset
  for preset in native-clang fuzz windows-clang; do
    await "$preset" configured || return
  done
}

analysis_step() {
  phase analysis "wait for the configures" await_databases || return
  QUORBIX_JOBS=$analysis_jobs phase analysis analyze timeout 900 "$root/scripts/analyze.sh"
}

run_step() {
  case $1 in
    format) phase format check "$root/scripts/check-format.sh" ;;
    analysis) analysis_step ;;
    *) preset_step "$1" ;;
  esac
}

# Each step runs in the background, in a process group of its own (so that
# an interrupt can end it whole), and writes its exit status when it ends.
set -m
declare -A step_pid=() step_started=()
for step in "${selected[@]}"; do
  (
    trap 'echo "$status" >"$logs/$step.done"' EXIT
    status=1
    run_step "$step" >"$logs/$step.log" 2>&1
    status=$?
  ) &
  step_pid[$step]=$!
  step_started[$step]=$SECONDS
done

stop_all() {
  local step
  for step in "${!step_pid[@]}"; do
    kill -TERM -- "-${step_pid[$step]}" 2>/dev/null
  done
  wait 2>/dev/null
  echo "test.sh: interrupted"
  exit 130
}
trap stop_all INT TERM

# phases_of STEP: " (configure 9 s, build 52 s, test 67 s)".
phases_of() {
  [ -s "$logs/$1.phases" ] || return 0
  echo " ($(awk '{ t = $NF; $NF = ""; sub(/ $/, ""); printf "%s%s %d s", sep, $0, t; sep = ", " }' "$logs/$1.phases"))"
}

echo "== running ${selected[*]}, QUORBIX_JOBS=$jobs (tests at once: $native_test_jobs native, $windows_test_jobs Windows); logs in build/logs/"
started=$SECONDS
failed=()
declare -A step_time=()
while [ ${#step_pid[@]} -gt 0 ]; do
  wait -n
  for step in "${!step_pid[@]}"; do
    kill -0 "${step_pid[$step]}" 2>/dev/null && continue
    wait "${step_pid[$step]}" 2>/dev/null
    unset "step_pid[$step]"
    step_time[$step]=$((SECONDS - step_started[$step]))
    status=$(cat "$logs/$step.done" 2>/dev/null || echo 1)
    if [ "$status" = 0 ]; then
      echo "== $step: passed in ${step_time[$step]} s$(phases_of "$step")"
    else
      failed+=("$step")
      failed_phase=$(cat "$logs/$step.failed-phase" 2>/dev/null || echo "its run")
      echo "== $step: FAILED ($failed_phase) in ${step_time[$step]} s$(phases_of "$step"); the end of build/logs/$step.log:"
      tail -n 40 "$logs/$step.log" | sed 's/^/    /'
    fi
  done
done

echo "== all steps: $((SECONDS - started)) s with QUORBIX_JOBS=$jobs; logs in build/logs/"
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all steps passed: ${selected[*]}"
