#!/usr/bin/env bash
# The forum and referral routes on the mentoring sample account (2002): the hero card opens on
# its first hero with the forum page listing the pinned comments, the item card on option card
# 12320 with its family's empty forum, and the referral page shows the sample's ladder.
set -u
source "$(dirname "$0")/../route_checks.sh"
out=$(check_routes "$1" "$2" 2002 forum \
  "forum:hero|Rate Hero|Newest|BEST|Report|Write" \
  "forum:option|Newest|No comments yet. Be the first to write one!|Write" \
  "referral|Referrals|Total referrals: 6|Claimed|My Code") || { printf '%s\n' "$out"; exit 1; }
if grep -q "overflows its box" <<<"$out"; then printf '%s\n' "$out"; echo "a label overflows its box" >&2; exit 1; fi
printf '%s\n' "$out"
