# Shared by scripts/run and scripts/test: installs what is missing, then configures and builds.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ORV_BUILD_DIR:-$ROOT/build}"

# The faces the application is drawn with: Hebrew with its points and cantillation, the serif
# face of the Greek's polytonic accents, and the colour emoji a user's titles and notes may hold.
# The tests draw with these and no others.
APP_FONT_PACKAGES=(fonts-sil-ezra fonts-dejavu-core fonts-noto-color-emoji)
# Debian packages the build and the app need.
BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config ccache lld python3
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-translations-l10n
    libsqlite3-dev libicu-dev libzstd-dev
    # libcrypto for the Bible package's SHA-256 and the moc cache's digests (tools/MocCache).
    libssl-dev
    libxcb1-dev libxcb-keysyms1-dev libxcb-xkb-dev libxcb-screensaver0-dev
    libsecret-1-dev libgmime-3.0-dev libfontconfig-dev
    libecal2.0-dev libical-dev
    qt6-xdgdesktopportal-platformtheme
    # Qt speech over speech-dispatcher; Debian's speech headers include the QML integration header.
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher
    "${APP_FONT_PACKAGES[@]}"
)
# Extra packages for the test suite and the benchmarks; clang compiles the quick test build.
TEST_PACKAGES=(
    clang googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth dbus dbus-x11 gnome-keyring libsecret-tools
    libxcb-xtest0-dev at-spi2-core desktop-file-utils appstream appstream-util libpng-dev
    evolution-data-server
    # The window manager the start benchmark shows its windows under, as on a desktop.
    openbox
    # fc-cache, to cache the test session's fonts once.
    fontconfig
    # Qt's platform interfaces, through which the tests give the offscreen platform a screen
    # reader's bridge (tests/support/ReadablePlatform).
    qt6-base-private-dev
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
    # One query for all of them: a query per package took a second of every run.
    local -A installed=()
    local missing=()
    local name pkg
    while read -r name; do
        installed[$name]=1
    done < <(dpkg-query -W -f='${Status} ${Package}\n' "$@" 2>/dev/null |
        sed -n 's/^install ok installed //p')
    for pkg in "$@"; do
        [ -n "${installed[$pkg]:-}" ] || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    as_root apt-get update -qq
    # A -dev package needs its library at its own version, so installing one upgrades the library
    # (and what that needs in turn) where the machine has an older one: apt installs it no other
    # way. Those upgrades are named before they happen.
    local upgraded
    upgraded="$(apt-get install -s --no-install-recommends "${missing[@]}" 2>/dev/null |
        sed -n 's/^Inst \([^ ]*\) \[\([^]]*\)\] (\([^ ]*\).*/\1 \2 -> \3/p')"
    if [ -n "$upgraded" ]; then
        echo "They need newer versions of these installed packages, which are upgraded too:"
        sed 's/^/  /' <<<"$upgraded"
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Whether the build folder's cache already holds every -DNAME=VALUE given.
configured_with() {
    local setting
    for setting in "$@"; do
        setting="${setting#-D}"
        # The value compared as it is: a compiler's name holds `+`.
        grep -s -E "^${setting%%=*}:[A-Z]+=" "$BUILD_DIR/CMakeCache.txt" | cut -d= -f2- |
            grep -q -x -F -e "${setting#*=}" || return 1
    done
}

configure_and_build() {
    # Paths are hashed relative to the checkout and the working folder is left out, so a fresh
    # clone in another folder hits what an earlier build compiled.
    export CCACHE_BASEDIR="$ROOT"
    export CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
    export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
    # A hit hashes every file the compile read, the precompiled headers' 150 MB among them; the
    # inode cache keeps each file's digest by its inode, size and times, so a clone's headers are
    # hashed once and not once per object (a hit: 170 ms, then 30 ms).
    export CCACHE_INODECACHE=true
    # The Bible data step keeps its outputs beside the compiler cache, so a fresh clone over the
    # same datasets and builder copies them instead of spending minutes building them again.
    local bible_cache="${ORV_BIBLE_DATA_CACHE:-$(dirname "$CCACHE_DIR")/orv-bible-data}"
    set -- "$@" -DORV_BIBLE_DATA_CACHE="$bible_cache"
    # moc's outputs too, which the compiler cache never sees (cmake/MocCache.cmake).
    set -- "$@" -DORV_MOC_CACHE="${ORV_MOC_CACHE:-$(dirname "$CCACHE_DIR")/orv-moc}"
    # Meant to run Qt's code generators as many at once as the compiler does. CMake 3.25 takes
    # any number here as one at a time per target (only AUTO, one per core, differs); with
    # moc's outputs from their cache a warm build was no faster at AUTO.
    set -- "$@" -DCMAKE_AUTOGEN_PARALLEL="${ORV_JOBS:-$(nproc)}"
    # CMake drops the whole cache, with the settings given beside it, when the compiler
    # changes: a folder configured with another one starts afresh.
    local setting
    for setting in "$@"; do
        case "$setting" in
        -DCMAKE_CXX_COMPILER=*)
            [ -f "$BUILD_DIR/CMakeCache.txt" ] && ! configured_with "$setting" &&
                rm -rf "$BUILD_DIR/CMakeCache.txt" "$BUILD_DIR/CMakeFiles"
            ;;
        esac
    done
    if [ ! -f "$BUILD_DIR/build.ninja" ] || ! configured_with "$@"; then
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja "$@"
    fi
    remake_stale_precompiled_headers
    cmake --build "$BUILD_DIR" --parallel "${ORV_JOBS:-$(nproc)}"
}

# A precompiled header can be refused by the compiler though nothing in the checkout changed, in
# two ways, and each header it refuses is made again here, compiled in this folder rather than
# taken from the compiler cache:
# - a point upgrade of a header package (libc6-dev, a Qt or compiler package) can keep a header's
#   old file time, so Ninja sees nothing ("has been modified since the precompiled header was
#   built"): the build folder keeps the versions of the installed header packages and compilers,
#   and when they differ every precompiled header is made again;
# - a header the compiler cache hands over names the build folder that first made it, and clang
#   refuses it once that folder is gone ("could not find file … referenced by AST file").
remake_stale_precompiled_headers() {
    local stamp="$BUILD_DIR/header-packages.txt" installed header named pass failed
    local -a headers stale=()
    installed="$(dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package} ${Version}\n' \
        '*-dev' 'clang-[0-9]*' 'g++-[0-9]*' 2>/dev/null | sed -n 's/^ii *//p' | sort)"
    mapfile -t headers < <(ninja -C "$BUILD_DIR" -t targets all |
        sed -n 's/^\(.*cmake_pch\.hxx\.[pg]ch\): .*/\1/p')
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" != "$installed" ]; then
        echo "Header packages changed since the last build: making the precompiled headers again."
        remake_precompiled_headers "${headers[@]}"
    elif [ ${#headers[@]} -gt 0 ]; then
        # One header can be compiled against another (a target reusing a library's header), so a
        # stale one makes the next fail to build: each pass builds what it can, remakes the stale
        # ones found, and the passes stop once every header builds.
        for pass in 1 2 3; do
            failed=0 stale=()
            for header in "${headers[@]}"; do
                ninja -C "$BUILD_DIR" -j "${ORV_JOBS:-$(nproc)}" "$header" >/dev/null 2>&1 || failed=1
                [ -f "$BUILD_DIR/$header" ] || continue
                named="$(strings -n 8 "$BUILD_DIR/$header" | grep -m1 '/cmake_pch\.hxx$' || true)"
                # clang names the header by its absolute path, g++ relative to the build folder.
                case "$named" in
                "" | /*) ;;
                *) named="$BUILD_DIR/$named" ;;
                esac
                [ -z "$named" ] || [ -e "$named" ] || stale+=("$header")
            done
            [ ${#stale[@]} -eq 0 ] || {
                echo "Precompiled headers from a build folder that is gone: making them here."
                remake_precompiled_headers "${stale[@]}"
            }
            [ "$failed" -eq 1 ] || break
        done
    fi
    printf '%s\n' "$installed" >"$stamp.$$" && mv -f "$stamp.$$" "$stamp"
}

remake_precompiled_headers() {
    (cd "$BUILD_DIR" && rm -f "$@")
    CCACHE_RECACHE=1 ninja -C "$BUILD_DIR" -j "${ORV_JOBS:-$(nproc)}" "$@"
}
