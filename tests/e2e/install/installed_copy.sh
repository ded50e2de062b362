#!/bin/sh
# An installed copy (cmake --install into a temporary prefix) starts and plays with the source
# tree out of reach: the game runs in a private mount namespace in which an empty folder hides
# the source tree (and with it the build folder), so nothing can come from there.
# Usage: installed_copy.sh BUILD_DIR SOURCE_DIR PYTHON
set -eu
build=$1 src=$2 python=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/pocket-riddles share/pocket-riddles/assets/config/services.json \
         share/pocket-riddles/assets/scenes/Splash.json share/applications/pocket-riddles.desktop \
         share/icons/hicolor/scalable/apps/pocket-riddles.svg; do
    test -f "$prefix/$f" || { echo "not installed: $f"; exit 1; }
done
grep -qx 'Exec=pocket-riddles' "$prefix/share/applications/pocket-riddles.desktop"
grep -qx 'Icon=pocket-riddles' "$prefix/share/applications/pocket-riddles.desktop"
if ! unshare -rm true 2>/dev/null; then
    echo "skipped: no private mount namespace here (unshare -rm)"
    exit 77
fi
cat > "$tmp/installed-game" <<WRAP
#!/bin/sh
exec unshare -rm sh -c 'mount -t tmpfs none "\$1" && test ! -e "\$1/CMakeLists.txt" && cd / && b=\$0 && shift && exec "\$b" "\$@"' "$prefix/bin/pocket-riddles" "$src" "\$@"
WRAP
chmod +x "$tmp/installed-game"
"$python" "$src/tests/e2e/run_script.py" "$tmp/installed-game" "$src/tests/e2e/install/installed_plays.script"
