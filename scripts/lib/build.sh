# Configure, build, test and format helpers; sourced by the scripts, which run from the repository
# root. Builds go through CMakePresets.json, so an IDE sees the same builds: plain (build/), asan
# (build-asan/), fuzz (build-fuzz/, clang), and the build presets bench and game on the plain
# build. The usual CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL bound the jobs (all cores
# without them).

# tollmere_build CONFIGURE_PRESET [BUILD_PRESET]: configures, then builds the build preset of the
# same name or the one given (bench, game).
tollmere_build() {
  cmake --preset "$1"
  cmake --build --preset "${2:-$1}" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# tollmere_ctest PRESET
tollmere_ctest() {
  ctest --preset "$1" -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}"
}

# Every tracked C++ file against the repository's .clang-format; fails naming the files that
# differ.
tollmere_format_check() {
  local bad
  if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "clang-format: not a git checkout, so there are no tracked files to check"
    return 0
  fi
  bad=$(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc' '*.inl' |
    xargs -0 -r -n 25 -P "$(nproc)" sh -c \
      'for f; do [ ! -f "$f" ] || clang-format --dry-run -Werror "$f" >/dev/null 2>&1 ||
        echo "$f"; done' sh)
  if [ -n "$bad" ]; then
    echo "clang-format: these files are not formatted (clang-format -i FILE... mends them):"
    echo "$bad" | sort | sed 's/^/  /'
    return 1
  fi
  echo "clang-format: every tracked C++ file is formatted"
}
