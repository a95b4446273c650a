# Sourced by the commands: moves to the checkout and offers `install_packages` and `build`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libglm-dev libfmt-dev nlohmann-json3-dev libssl-dev libzip-dev libpugixml-dev libutfcpp-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-wqy-microhei
    libgles-dev libegl1 libgl1-mesa-dri libcurl4-openssl-dev ca-certificates libcpp-httplib-dev zlib1g-dev
    libgtest-dev libbenchmark-dev libxlsxwriter-dev
)

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Cannot install them: this needs root, or sudo, which is not installed" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: brings build/PRESET up to date.
build() {
    local preset=$1
    shift
    install_packages "${build_packages[@]}"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build "build/$preset" --target "${@:-all}" >&2
}
