#!/bin/sh
# Plays the fixed determinism script through quorvil-sim and compares its
# whole output with the recorded one, byte for byte: any change of the
# physics, the rules, the compiler or the maths library shows here first.
# The output of this run stays in the build folder for a look.
#   determinism_test.sh QUORVIL_SIM SCRIPT RECORDED OUTPUT
set -u
sim=$1 script=$2 recorded=$3 output=$4

"$sim" < "$script" > "$output"
status=$?
if [ "$status" -ne 0 ]; then
  echo "quorvil-sim ended with status $status"
  exit 1
fi
if ! cmp -s "$recorded" "$output"; then
  echo "the output differs from the recorded $recorded (first differences):"
  diff -u "$recorded" "$output" | head -n 80
  exit 1
fi
