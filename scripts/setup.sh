# Shared by scripts/run and scripts/test: installs the Debian packages that are
# missing, then configures and builds. Source it; it defines functions only.

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${GAME_BUILD_DIR:-$repo_root/build}"

missing_packages() {
  local pkg
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$pkg"
    fi
  done < "$repo_root/scripts/debian-packages.txt"
}

install_missing_packages() {
  local missing
  missing=$(missing_packages)
  [[ -z "$missing" ]] && return 0
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages:" $missing >&2
    echo "Run this script as root (or install them with apt-get) and try again." >&2
    exit 1
  fi
  echo "Installing:" $missing
  export DEBIAN_FRONTEND=noninteractive
  apt-get update </dev/null
  # shellcheck disable=SC2086
  apt-get install -y --no-install-recommends $missing </dev/null
}

configure_and_build() {
  if [[ ! -f "$build_dir/build.ninja" ]]; then
    cmake -S "$repo_root" -B "$build_dir" -G Ninja ${GAME_CMAKE_ARGS:-}
  fi
  cmake --build "$build_dir" "$@"
}
