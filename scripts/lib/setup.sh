# What the scripts share: finding the project, installing what is missing, building.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/lib/wait.sh

game_packages=(
    ca-certificates ccache clang-19 cmake jq mold ninja-build pkg-config
    fonts-material-design-icons-iconfont fonts-noto-color-emoji
    libgl-dev libgl1-mesa-dri libmp3lame-dev libqt6sql6-sqlite librsvg2-bin libsdl2-mixer-dev
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-multimedia-dev qt6-qpa-plugins
    qt6-websockets-dev
    qml6-module-qtmultimedia qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-layouts qml6-module-qtquick-window
)
test_packages=(
    clang-format-19 git imagemagick libclang-rt-19-dev libgmock-dev libgtest-dev libxtst-dev llvm-19 xauth xdotool xvfb
    qt6-base-private-dev qt6-declarative-private-dev
    g++-mingw-w64-x86-64-posix wine wine64
)
data_packages=(vazirmatn@33.0.3 @iconify-json/fluent-emoji@1.2.7 @iconify-json/game-icons@1.2.4)

announce() { printf '\n== %s\n' "$*"; }

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

install_packages() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    announce "Installing ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

install_data_packages() {
    local folder=build/third_party
    [[ -f $folder/installed && $(<$folder/installed) == "${data_packages[*]}" ]] && return
    # Debian's npm conflicts with other Node.js packages, so any npm that is already there is used.
    command -v npm >/dev/null || install_packages npm
    announce "Fetching the font and the pictograms"
    mkdir -p $folder
    npm install --prefix $folder --no-save --no-audit --no-fund --ignore-scripts "${data_packages[@]}"
    echo "${data_packages[*]}" >$folder/installed
}

install_for_game() {
    install_packages "${game_packages[@]}" "$@"
    install_data_packages
}

install_for_tests() { install_for_game "${test_packages[@]}"; }

# build <preset> [<target>...]
build() {
    announce "Building ($1)"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" ${2:+--target "${@:2}"}
}
