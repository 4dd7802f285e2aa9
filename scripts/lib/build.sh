# Configure and build helpers; sourced by the scripts, which run from the repository root.

# tollmere_build DIR [CMAKE_ARGS...] [-- TARGETS...]
tollmere_build() {
  local dir=$1 configure=() targets=()
  shift
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    configure+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  targets=("$@")

  cmake -S . -B "$dir" -G Ninja "${configure[@]}"
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}"
  else
    cmake --build "$dir" -j"$(nproc)"
  fi
}

tollmere_ctest() {
  ctest --test-dir "$1" --output-on-failure --no-tests=error -j"$(nproc)"
}
