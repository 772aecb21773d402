#!/usr/bin/env bash
# The mail routes on the mailbox sample account (1950): the mailbox and the revealed lotto ticket.
set -u
source "$(dirname "$0")/../route_checks.sh"
check_routes "$1" "$2" 1950 mail \
  "MESSAGE|Mailbox|Rewards|Battles|Friends|Claim|Welcome gems" \
  "ticket:3777|1st prize: 7777|2nd prize: ends in 777|x15|Claim"
