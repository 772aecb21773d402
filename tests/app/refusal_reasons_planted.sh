#!/usr/bin/env bash
# The refusal reason check (refusal_reasons.sh) on a small stand-in sandbox: with every row in
# place it passes; a row taken out of either table, for a reason of each form it reads (a
# literal, a literal of a choice, a named constant, a literal with the trailing space), fails it
# naming the reason and the table.
# Usage: refusal_reasons_planted.sh REFUSAL_REASONS_SH DATA_DIR
set -u
check=$1
data=$2
rm -rf "$data"
mkdir -p "$data/src"
cat > "$data/src/Commands.cpp" <<'SRC'
constexpr const char* kNoGems = "SERVERERROR_PLANT_CONSTANT";
void A() { Refuse("SERVERERROR_PLANT_LITERAL"); }
void B(bool g) { Refuse(g ? "SERVERERROR_PLANT_FIRST" : "SERVERERROR_PLANT_SECOND", "detail"); }
void C() { Refuse("SERVERERROR_PLANT_SPACE ", "detail"); }
void D() { Refuse(kNoGems); }
SRC
keys=(SERVERERROR_PLANT_CONSTANT SERVERERROR_PLANT_LITERAL SERVERERROR_PLANT_FIRST SERVERERROR_PLANT_SECOND
      SERVERERROR_PLANT_SPACE)
tables() {  # tables DIR LANG_WITHOUT KEY_WITHOUT
  local table key
  mkdir -p "$1"
  for table in EN_US KO_KR; do
    {
      echo "KEY,$table"
      for key in "${keys[@]}"; do [ "$table" = "$2" ] && [ "$key" = "$3" ] || echo "$key,text"; done
    } > "$1/Localization_$table.csv"
  done
}
fail=0
tables "$data/full" - -
if ! bash "$check" "$data/src" "$data/full" > "$data/full.log" 2>&1; then
  echo "every row in place, yet the check failed:" >&2
  cat "$data/full.log" >&2
  fail=1
fi
for lang in EN_US KO_KR; do
  for k in "${keys[@]}"; do
    dir=$data/without-$lang-$k
    tables "$dir" "$lang" "$k"
    if bash "$check" "$data/src" "$dir" > "$dir.log" 2>&1; then
      echo "no $lang row for $k, yet the check passed" >&2
      fail=1
    elif ! grep -qx "refusal reason $k has no $lang row" "$dir.log"; then
      echo "no $lang row for $k: the check failed without naming it:" >&2
      cat "$dir.log" >&2
      fail=1
    fi
  done
done
[ $fail -eq 0 ] && rm -rf "$data"
exit $fail
