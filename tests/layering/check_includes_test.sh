#!/bin/sh
# The layering check must fail on each fault it exists for, not only pass
# on the game: a small tree of two libraries and a folder of interfaces,
# clean, then with one fault at a time.
#   check_includes_test.sh CHECK_INCLUDES_SH
check=$1
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

# lib_high sees its own folder, lib_low and one header of iface/.
make_tree() {
  rm -rf "$work/tree" && mkdir -p "$work/tree" && cd "$work/tree" || exit 2
  mkdir cmake low high iface
  cat > cmake/layers.txt <<'EOF'
# library  may include
iface/     iface
lib_low    low
lib_high   high low iface/api.h
EOF
  printf 'lib_low low/a.cpp\nlib_high high/b.cpp\n' > sources.txt
  echo '#include "low/a.h"' > low/a.cpp
  : > low/a.h
  printf '#include "high/b.h"\n#include "low/a.h"\n' > high/b.cpp
  echo '#include "iface/api.h"' > high/b.h
  echo '#include "iface/base.h"' > iface/api.h
  : > iface/base.h
}

failures=0
# One case a line: the fault, made in the tree, and what the check must say.
while IFS='|' read -r fault expected; do
  make_tree
  eval "$fault"
  output=$("$check" . sources.txt 2>&1)
  status=$?
  if [ -z "$fault" ]; then
    [ $status -eq 0 ] && continue
  elif [ $status -ne 0 ] && printf '%s\n' "$output" | grep -qF "$expected"; then
    continue
  fi
  echo "FAILED: ${fault:-the clean tree} should give: $expected (exit $status)"
  printf '%s\n' "$output" | sed 's/^/    /'
  failures=$((failures + 1))
done <<'EOF'
|layering problems: 0
echo '#include "high/b.h"' >> low/a.cpp|low/a.cpp:2: includes high/b.h, which lib_low may not include
echo '#include "high/b.h"' >> low/a.h|low/a.h:1: includes high/b.h, which lib_low may not include
echo '#include "high/b.h"' > low/shared.h|low/shared.h:1: includes high/b.h, which lib_low may not include
echo '#include "low/a.h"' >> iface/base.h|iface/base.h:1: includes low/a.h, which iface/ may not include
echo '#include "iface/base.h"' >> high/b.cpp|high/b.cpp:3: includes iface/base.h, which lib_high may not include
sed -i 's/^lib_low .*/& iface/' cmake/layers.txt|lib_low may include iface, which none of its files includes
: > high/b.h|lib_high may include iface/api.h, which none of its files includes
echo 'lib_gone low' >> cmake/layers.txt|lib_gone: no library of this build
: > low/stray.cpp|low/stray.cpp belongs to no library
EOF
echo "layering check faults missed: $failures"
[ $failures -eq 0 ]
