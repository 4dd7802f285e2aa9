# The Debian packages that building, testing and playing need; sourced by the scripts.
TOLLMERE_DEPS=(
  cmake ninja-build g++ pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libglm-dev nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev libstb-dev
  libpng-dev libjpeg62-turbo-dev
  libbullet-dev libsdl2-dev libgl1-mesa-dev
  xvfb xauth fonts-dejavu-core fonts-dejavu-extra sqlite3 jq
)

tollmere_installed() {
  dpkg -s "$1" 2>/dev/null | grep -q '^Status: install ok installed'
}

# Installs only what is missing; apt is left alone when everything is there.
tollmere_install_deps() {
  local missing=() pkg
  for pkg in "${TOLLMERE_DEPS[@]}"; do
    tollmere_installed "$pkg" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "missing packages (${missing[*]}) and no sudo to install them" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}
