#!/usr/bin/env bash
# precompiled_header_check.sh CHECKOUT: the scripts' build (scripts/lib.sh) over a small project
# with precompiled headers, run from another folder as a user runs ./scripts/run. A second build
# with nothing changed remakes no header and compiles nothing, with g++ (which names the header's
# source relative to the build folder) and with clang (by its absolute path); a clang header that
# names a build folder that is gone, as the compiler cache can hand over, is made again, once.
set -euo pipefail
checkout=$1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
project="$work/project"
mkdir -p "$project/scripts" "$work/elsewhere"
cp "$checkout/scripts/lib.sh" "$project/scripts/"
cat >"$project/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(PrecompiledHeaderCheck LANGUAGES CXX)
# Through the compiler cache as the application's build is: under its base folder (the
# checkout, where the build folders are), g++ then names paths relative to the build folder.
find_program(CCACHE_PROGRAM ccache REQUIRED)
set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
add_library(words STATIC words.cpp)
target_precompile_headers(words PRIVATE <string> <vector>)
add_executable(count count.cpp)
target_precompile_headers(count REUSE_FROM words)
target_link_libraries(count PRIVATE words)
EOF
printf '%s\n' '#include <string>' '#include <vector>' \
    'std::vector<std::string> words() { return {"um", "dois"}; }' >"$project/words.cpp"
printf '%s\n' '#include <string>' '#include <vector>' 'std::vector<std::string> words();' \
    'int main() { return int(words().size()) - 2; }' >"$project/count.cpp"

export CCACHE_DIR="$work/ccache"
cd "$work/elsewhere"
# shellcheck source=../scripts/lib.sh
source "$project/scripts/lib.sh"

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# build FOLDER COMPILER: the scripts' configure and build into FOLDER, its output kept in FOLDER.log.
build() {
    BUILD_DIR="$1"
    configure_and_build -DCMAKE_CXX_COMPILER="$2" >"$1.log" 2>&1 || {
        cat "$1.log" >&2
        exit 1
    }
}

unchanged_build_compiles_nothing() {
    local folder=$1 compiler=$2
    build "$folder" "$compiler"
    build "$folder" "$compiler"
    if grep -q 'making them' "$folder.log"; then
        fail "$compiler: a build with nothing changed made its precompiled headers again"
    fi
    grep -q 'ninja: no work to do' "$folder.log" ||
        fail "$compiler: a build with nothing changed compiled again: $(cat "$folder.log")"
}

unchanged_build_compiles_nothing "$project/build-gcc" "$(command -v g++)"
unchanged_build_compiles_nothing "$project/build-clang" "$(command -v clang++)"

# The headers of another clang build folder put in place of this one's, as the compiler cache
# hands them over (with the times Ninja recorded, so that Ninja takes them for its own), and that
# folder deleted.
build "$project/build-clang-other" "$(command -v clang++)"
(cd "$project/build-clang-other" && find . -name 'cmake_pch.hxx.pch') | while read -r header; do
    touch -r "$project/build-clang/$header" "$work/recorded-time"
    cp "$project/build-clang-other/$header" "$project/build-clang/$header"
    touch -r "$work/recorded-time" "$project/build-clang/$header"
done
rm -rf "$project/build-clang-other"
build "$project/build-clang" "$(command -v clang++)"
grep -q 'Precompiled headers from a build folder that is gone: making them here.' "$project/build-clang.log" ||
    fail "clang: headers naming a deleted build folder were kept: $(cat "$project/build-clang.log")"
build "$project/build-clang" "$(command -v clang++)"
grep -q 'ninja: no work to do' "$project/build-clang.log" ||
    fail "clang: the build after the headers were made again compiled again: $(cat "$project/build-clang.log")"

[ "$failures" -eq 0 ]
