#!/usr/bin/env bash
# A build folder first configured with the system's linker moves to lld on a later configure
# and still links: when lld is installed after the first configure (scripts/setup installs it)
# the folder takes it up, and whether it was -DTESSAR_LLD=OFF or lld was missing, the
# debug-section compression settled for GNU ld is not handed to lld, which may not take it. A
# scratch project takes the client's linker module and builds one program before and after;
# "lld missing" is a compiler wrapper that refuses -fuse-ld=lld while a marker file exists.
set -euo pipefail
module_dir=$1
if ! command -v ld.lld > /dev/null; then
  echo "skipped: no lld on this machine"
  exit 77
fi
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cat > "$tree/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(linker_choice CXX)
list(APPEND CMAKE_MODULE_PATH "$module_dir")
include(TessarLinker)
add_executable(hello hello.cpp)
CMAKE
printf 'int main() { return 0; }\n' > "$tree/hello.cpp"
cat > "$tree/cxx" <<WRAP
#!/bin/sh
if [ -f "$tree/no-lld" ]; then
  for a in "\$@"; do
    if [ "\$a" = -fuse-ld=lld ]; then echo "cannot find ld.lld" >&2; exit 1; fi
  done
fi
exec c++ "\$@"
WRAP
chmod +x "$tree/cxx"
step() {
  local what=$1
  shift
  if ! "$@" > "$tree/out" 2>&1; then
    echo "$what failed:" >&2
    cat "$tree/out" >&2
    exit 1
  fi
}
configure() {
  step "$1: configuring with TESSAR_LLD=$2" cmake -S "$tree" -B "$tree/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$tree/cxx" -DCMAKE_CXX_COMPILER_LAUNCHER= \
    -DTESSAR_LLD="$2"
}
links_with_lld() { grep -q -- '-fuse-ld=lld' "$tree/build/build.ninja"; }
for road in "TESSAR_LLD=OFF first" "lld installed after the first configure"; do
  rm -rf "$tree/build" "$tree/no-lld"
  if [ "$road" = "TESSAR_LLD=OFF first" ]; then
    configure "$road" OFF
  else
    touch "$tree/no-lld"
    configure "$road" ON
  fi
  if links_with_lld; then
    echo "$road: the first configure already links with lld" >&2
    exit 1
  fi
  step "$road: linking with the system's linker" cmake --build "$tree/build"
  rm -f "$tree/no-lld"
  configure "$road" ON
  if ! links_with_lld; then
    echo "$road: the folder kept the system's linker although lld is there" >&2
    exit 1
  fi
  step "$road: linking with lld in the same folder" cmake --build "$tree/build" --clean-first
  "$tree/build/hello"
done
echo "ok: the folder moves to lld and links"
