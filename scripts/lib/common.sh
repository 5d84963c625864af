# Shared by the scripts: the packages the build needs, installed when missing, and the build.

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build_dir="${PURSEWELL_BUILD_DIR:-$repo_root/build}"

build_packages=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev libsodium-dev
                qt6-base-dev qt6-svg-dev libgl-dev fonts-wqy-microhei qt6-translations-l10n
                python3)

# Installs the named Debian packages that are not installed yet.
ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}" >&2
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds into the folder given first (default: the build folder); the rest goes to cmake.
build_project() {
    local folder="${1:-$build_dir}"
    shift || true
    ensure_packages "${build_packages[@]}"
    cmake -S "$repo_root" -B "$folder" -G Ninja "$@" >/dev/null
    cmake --build "$folder"
}
