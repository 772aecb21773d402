#!/usr/bin/env bash
# A build folder configured with the system's linker and configured again with lld (what a
# checkout sees when scripts/setup installs lld after its first build) still links: the
# debug-section compression the folder settled on for GNU ld is not handed to lld, which may
# not take it. A scratch project takes the client's linker module, builds one program with
# -DTESSAR_LLD=OFF, then again in the same folder with lld.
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
  step "configuring with TESSAR_LLD=$1" cmake -S "$tree" -B "$tree/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER= -DTESSAR_LLD="$1"
}
configure OFF
step "linking with the system's linker" cmake --build "$tree/build"
configure ON
step "linking with lld in the same folder" cmake --build "$tree/build" --clean-first
"$tree/build/hello"
echo "ok: the folder links with either linker"
