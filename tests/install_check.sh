#!/usr/bin/env bash
# Installs the build into a temporary prefix with the program stripped and checks what a
# distribution would ship: the program without symbols, the desktop entry with its actions,
# the AppStream metadata under both validators, and the bus service that runs the installed
# program, and its modules (the desktop calendar's, the mail format's, the keychain's, the network's,
# the pronunciation's) where the installed
# program looks for them, the program itself not linking what they hold. Arguments:
# the build folder, the application id and the program's modules folder, relative to its own.
set -euo pipefail
build="$1"
id="$2"
modules="$3"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" --strip >/dev/null
fail() { echo "$*" >&2; exit 1; }

program="$prefix/bin/orv-velmo"
[ -x "$program" ] || fail "the program is not installed"
if readelf --section-headers "$program" | grep -qE '\.symtab|\.debug_'; then
    fail "--strip left symbols in the program"
fi

# Each module where the program looks for it, stripped, every library it needs found.
for name in orv-evolution-calendar orv-mail-format orv-secret-service orv-network orv-speech; do
    module="$prefix/bin/$modules/$name.so"
    [ -f "$module" ] || fail "the module $name is not where the program looks for it"
    if readelf --section-headers "$module" | grep -qE '\.symtab|\.debug_'; then
        fail "--strip left symbols in the module $name"
    fi
    if ldd "$module" | grep -q 'not found'; then
        fail "the module $name needs a library that is not there"
    fi
done
if readelf --dynamic "$program" | grep -qE 'libgmime|libsecret|libQt6Network|libQt6TextToSpeech'; then
    fail "the program links GMime, libsecret, Qt Network or Qt Text to Speech, which its modules hold"
fi
if readelf --dynamic "$program" | grep -q 'libcrypto'; then
    fail "the program links libcrypto, which it loads on the first digest"
fi
if readelf --dynamic "$program" | grep -q 'libxcb-screensaver'; then
    fail "the program links libxcb-screensaver, which the activity tracker loads on its first connection"
fi

entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry"
grep -qx 'DBusActivatable=true' "$entry" || fail "the entry is not activated over the bus"
grep -qx 'Actions=quick-capture;new-task;' "$entry" || fail "the entry lists no actions"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo"
appstream-util validate --nonet "$metainfo"

service="$prefix/share/dbus-1/services/$id.service"
[ "$(sed -n 's/^Name=//p' "$service")" = "$id" ] || fail "the service names another bus name"
[ "$(sed -n 's/^Exec=//p' "$service")" = "$program" ] || fail "the service runs another program"
echo "installed and valid"
