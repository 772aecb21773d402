#!/usr/bin/env bash
# Every reason the sandbox refuses a command with has a row in the English and the Korean text
# tables: the client toasts a refused answer's reason through the text table, so a reason
# without a row would show the player its raw key. The reasons are the sandbox's literal ones:
# Refuse("KEY", ...), Refuse(test ? "KEY" : "KEY", ...) and the named reasons its command files
# keep as constants (constexpr const char* kName = "SERVERERROR_..."), and the server errors of
# its failures (Failure("SERVERERROR_...")), which the client shows on its log-out notice. A reason built at run
# time (a variable, a joined string) is beyond a source scan and not checked here. A trailing
# space is not part of the key looked up (the mentor cancel refusal keeps the one its server
# sends, and the mentor screen reads that reason itself).
# Usage: refusal_reasons.sh SANDBOX_SRC LOCALIZATION_DIR
set -u
src=$1
tables=$2
reasons=$( (grep -rhoE 'Refuse\("[^"]*"' "$src" | sed -E 's/^Refuse\("//; s/"$//'
            grep -rhoE 'Refuse\([^;"]*\? *"[^"]*" *: *"[^"]*"' "$src" | grep -oE '"[^"]*"' | tr -d '"'
            grep -rhoE 'constexpr const char\* k[A-Za-z0-9]+ = "SERVERERROR_[^"]*"' "$src" | sed -E 's/.*= "//; s/"$//'
            grep -rhoE 'Failure\("SERVERERROR_[^"]*"' "$src" | sed -E 's/^Failure\("//; s/"$//') |
           sed -E 's/ +$//' | sort -u)
if [ -z "$reasons" ]; then
  echo "no refusal reason found in $src" >&2
  exit 1
fi
missing=0
for lang in EN_US KO_KR; do
  table=$tables/Localization_$lang.csv
  if [ ! -r "$table" ]; then
    echo "no text table $table" >&2
    exit 1
  fi
  keys=$(cut -d, -f1 "$table" | tr -d '\r' | sort -u)
  for reason in $(comm -23 <(printf '%s\n' "$reasons") <(printf '%s\n' "$keys")); do
    echo "refusal reason $reason has no $lang row" >&2
    missing=1
  done
done
echo "$(printf '%s\n' "$reasons" | wc -l) refusal reasons checked"
exit $missing
