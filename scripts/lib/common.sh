# Shared by the scripts: the packages the build needs, installed when missing, and the build.

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build_dir="${PURSEWELL_BUILD_DIR:-$repo_root/build}"

build_packages=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev libsodium-dev
                libxxhash-dev libzip-dev libexpat1-dev qt6-base-dev qt6-svg-dev libgl-dev
                fonts-wqy-microhei qt6-translations-l10n python3)
# What the packaging tests and the Debian package run: the desktop validators, the package tools,
# the manual-page formatter and an X server for the window.
packaging_packages=(desktop-file-utils appstream dpkg-dev file groff-base xvfb xauth x11-utils)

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

# Configures the folder given first (default: the build folder); the rest goes to cmake.
configure_project() {
    local folder="${1:-$build_dir}"
    shift || true
    ensure_packages "${build_packages[@]}"
    cmake -S "$repo_root" -B "$folder" -G Ninja "$@" >/dev/null
}

# Configures and builds everything, tests included, into the folder given first; the rest goes to
# cmake.
build_project() {
    ensure_packages "${build_packages[@]}" "${packaging_packages[@]}"
    configure_project "$@"
    cmake --build "${1:-$build_dir}"
}
