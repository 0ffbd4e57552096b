#!/usr/bin/env bash
# Installs the dependencies, builds with warnings as errors and runs every test, runs the data
# layer's tests in a release build, runs the fuzz targets for a minute, then runs the suite
# again in a build with AddressSanitizer and UBSan (last, so that the closing lines are the
# test runner's summary).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Every C++ file keeps the project's format (.clang-format).
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
# Every core by default; NURUFARM_JOBS lowers it on a machine shared with other work.
jobs=${NURUFARM_JOBS:-$(nproc)}
# Several checkouts of this tree on one machine share compiled objects: paths are hashed
# relative to the checkout's root.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNURUFARM_WERROR=ON "${launcher[@]}"
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs" --timeout 300

# The data layer's tests once more in a release build (it compiles only the layers below
# them): there the allocator hands a freed block straight back, which once made a test that
# compared the addresses of a freed and a new connection fail.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNURUFARM_WERROR=ON -DNURUFARM_BENCH=OFF \
  "${launcher[@]}"
cmake --build build/release -j "$jobs" --target model_tests packaged_database
ctest --test-dir build/release --output-on-failure -j "$jobs" --timeout 300 -L '^model$'

# Fuzz targets: a clang build with libFuzzer, ASan and UBSan; 60 seconds in all over the
# readers of untrusted input: the server's replies, what the messaging host reads from a
# client, the web interface's bodies, the game server's event payloads, the device's save and
# settings files and QR pictures. The seed is fixed, so that a run's findings repeat on the next
# run and a finding is this tree's, not the draw's; what a longer fuzzing session finds goes
# into the target's corpus folder and is replayed here.
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNURUFARM_FUZZ=ON -DNURUFARM_TESTS=OFF -DNURUFARM_BENCH=OFF "${launcher[@]}"
cmake --build build/fuzz -j "$jobs" --target fuzz_reply fuzz_host_reading fuzz_web_body fuzz_game_event \
  fuzz_save_files fuzz_qr_picture
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/fuzz_reply -seed=1 -max_total_time=10 -artifact_prefix=build/fuzz/ build/fuzz/corpus fuzz/corpus
# SDL's own lasting allocations are not ours to report (fuzz/lsan.supp).
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
for target in host_reading web_body game_event save_files qr_picture; do
  mkdir -p "build/fuzz/corpus-$target" "fuzz/corpus-$target"
  "build/fuzz/fuzz/fuzz_$target" -seed=1 -max_total_time=10 -artifact_prefix=build/fuzz/ "build/fuzz/corpus-$target" \
    "fuzz/corpus-$target"
done

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNURUFARM_WERROR=ON \
  -DNURUFARM_SANITIZE=ON -DNURUFARM_BENCH=OFF "${launcher[@]}"
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" --timeout 1200
