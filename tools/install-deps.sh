#!/usr/bin/env bash
# Installs what the build needs, when it is missing (Debian packages).
# Usage: install-deps.sh [suite|all]
#   suite: what the programs and the screen library need (cmake, ninja, g++), for ./ZEV;
#   all (the default): also what the tests, benchmarks and fuzzers need, for ./run-tests.
set -euo pipefail
mode=${1:-all}
case "$mode" in
  suite | all) ;;
  *)
    echo "usage: $0 [suite|all]" >&2
    exit 2
    ;;
esac
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
if [ "$mode" = all ]; then
  command -v clang++ >/dev/null || need+=(clang)
  command -v tmux >/dev/null || need+=(tmux)
  [ -e /usr/include/gtest/gtest.h ] || need+=(libgtest-dev libgmock-dev)
  [ -e /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
  compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a' >/dev/null || need+=(libclang-rt-dev)
fi
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi
