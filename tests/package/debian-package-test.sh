#!/usr/bin/env bash
# Builds the .deb from the build folder given as $1, installs it with dpkg
# into a scratch root and checks that the installed program starts to its
# sign-in window, keeping its own files in the user's folder.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# 1. The package.
(cd "$build" && cpack -G DEB -B "$work/pkg" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb="$(ls "$work"/pkg/*.deb)"
echo "built $(basename "$deb") ($(du -h "$deb" | cut -f1))"

# 2. Installed by dpkg into a scratch root with its own package database; the
# scratch root lacks the dependencies, which the machine itself has.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless \
     --log=/dev/null -i "$deb" > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
dpkg --root="$root" -s zemra | grep -q "^Status: install ok installed" || fail "package not recorded as installed"

for f in opt/zemra/zemra opt/zemra/skin/main.xml opt/zemra/image/appicon.png opt/zemra/language \
         opt/zemra/country.csv usr/bin/zemra usr/share/applications/zemra.desktop \
         usr/share/icons/hicolor/256x256/apps/zemra.png; do
    [ -e "$root/$f" ] || fail "missing $f"
done
for f in opt/zemra/set.txt opt/zemra/clientalarm opt/zemra/alarm opt/zemra/card; do
    [ ! -e "$root/$f" ] || fail "run-time file packaged: $f"
done
grep -q '^exec /opt/zemra/zemra "\$@"' "$root/usr/bin/zemra" || fail "launcher does not start /opt/zemra/zemra"
grep -q '^Exec=zemra' "$root/usr/share/applications/zemra.desktop" || fail "desktop entry"
# The decoder libraries are loaded when a camera is first watched, so no
# library reference of the binary names them: the package must.
depends="$(dpkg --root="$root" -s zemra | sed -n 's/^Depends: //p')"
for lib in libavcodec libavutil; do
    echo "$depends" | grep -Eq "(^|, )$lib[0-9]+" || fail "Depends lacks $lib: $depends"
done

# 3. Started as an ordinary user: the program folder is not writable, so the
# settings and pictures go to ~/.local/share/zemra.
home="$work/home"
mkdir -p "$home"
run=(env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen
     QT_LOGGING_RULES="qt.multimedia*=false" "$root/opt/zemra/zemra" --check-start)
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$home"
    out="$(setpriv --reuid=nobody --regid=nogroup --clear-groups "${run[@]}" 2>&1)" || { echo "$out"; fail "start as nobody"; }
else
    chmod -R a-w "$root/opt/zemra"
    out="$("${run[@]}" 2>&1)" || { chmod -R u+w "$root/opt/zemra"; echo "$out"; fail "start"; }
    chmod -R u+w "$root/opt/zemra"
fi
echo "$out" | grep -q "sign-in window shown" || { echo "$out"; fail "no sign-in window"; }

user="$home/.local/share/zemra"
[ -d "$user/clientalarm" ] || fail "no clientalarm/ in the user folder"
[ -L "$user/skin" ] || fail "user folder does not reach the installed skins"
[ ! -e "$root/opt/zemra/clientalarm" ] || fail "wrote into the installed program folder"
echo "installed program reached its sign-in window"
