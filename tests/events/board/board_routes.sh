#!/usr/bin/env bash
# The benefits board routes on the board sample account (2102): the benefits board (benefits),
# the watch-ad board (alba) and the level-up rewards (levelup). Each opens over the lobby, shows
# no raw key or overlapping label, and its picture shows the texts listed.
set -u
source "$(dirname "$0")/../../social/route_checks.sh"
routes=(
  # The board's first banners: the level packages (the starter one with its level limit) and the
  # golden package with its days left.
  "benefits|Benefits|Starter Package|Below Lv. 80|Golden Package|5d left"
  # The watch-ad board with its help panel, shown by itself on the first opening.
  "alba|Watch and Earn|How It Works|Watch a video to the end"
  # The level-up rewards: the level rows and the time left.
  "levelup|Level-Up Rewards|Reach Lv. 5|Reach Lv. 10|left"
)
check_routes "$1" "$2" 2102 board "${routes[@]}"
