#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree under /usr into an empty folder and builds its Debian package, then checks
# that both hold every file a desktop needs, that the package holds exactly what the install
# holds, that the desktop entry and the metainfo pass their validators, that the licence and the
# changelog are there, that the manual pages are clean and describe what the programs' --help
# names, that a per-user install finds its zsh folder and uninstalls without a trace, that the
# programs are hardened and stripped as Debian's are, and that lintian --pedantic finds no error
# or warning.
#   scripts/check-package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

app_id=org.quantora.Quantora
required=(
  bin/quantora
  bin/quantora-cli
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/man/man1/quantora.1.gz
  share/man/man1/quantora-cli.1.gz
  share/bash-completion/completions/quantora-cli
  share/zsh/vendor-completions/_quantora-cli
  share/doc/quantora/copyright
  share/doc/quantora/changelog.gz
  libexec/quantora/quantora-search-provider
  libexec/quantora/quantora-clipboard
  share/dbus-1/services/org.quantora.Quantora.SearchProvider.service
  share/gnome-shell/search-providers/org.quantora.Quantora.search-provider.ini
  share/krunner/dbusplugins/org.quantora.Quantora.SearchProvider.desktop
)
icon_sizes=(16 22 24 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
  required+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

echo "== Installing under /usr into an empty folder"
prefix="$work/install/usr"
DESTDIR="$work/install" cmake --install "$build" --prefix /usr >/dev/null
for file in "${required[@]}"; do
  [ -f "$prefix/$file" ] || fail "the install lacks $file"
done
for size in "${icon_sizes[@]}"; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$png" ] && ! file "$png" | grep -q "PNG image data, $size x $size," &&
    fail "$png is not a $size x $size PNG"
done

echo "== Validating the desktop entry, the metainfo and the documents"
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qxF StartupNotify=true "$desktop" || fail "the desktop entry does not ask for startup notification"
appstreamcli validate --no-net --no-color "$metainfo" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the metainfo names no project licence"
grep -q '<release version=.*<description>' <(tr -d '\n' <"$metainfo") || fail "the metainfo's release has no notes"
# No invented address anywhere a user or a software centre reads one.
grep -lF '.example' "$metainfo" "$desktop" && fail "an invented .example address is installed"
grep -qF 'License: GPL-3+' "$prefix/share/doc/quantora/copyright" || fail "the copyright file names no licence"
# Each release's closing line carries its date as Debian writes it (lintian cannot tell while the
# maintainer has no address).
while read -r stamp; do
  [ "$(LC_ALL=C date -u -R -d "$stamp" 2>/dev/null | sed 's/ 0\([0-9] \)/ \1/')" = "$stamp" ] ||
    fail "the changelog's date \"$stamp\" is not in Debian's form"
done < <(zcat "$prefix/share/doc/quantora/changelog.gz" | sed -n 's/^ -- .*  \(.*\)$/\1/p')
version=$("$prefix/bin/quantora-cli" --version | sed -n '1s/^quantora-cli //p')
[ "$(zcat "$prefix/share/doc/quantora/changelog.gz" | sed -n 1p)" = "quantora ($version) unstable; urgency=medium" ] ||
  fail "the changelog does not begin with version $version"
for program in quantora quantora-cli; do
  "$prefix/bin/$program" --version | grep -qF GPL-3.0-or-later || fail "$program --version names no licence"
done

echo "== Checking the manual pages"
for page in quantora quantora-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done
for program in quantora quantora-cli; do
  python3 tests/manual/check_manual.py "$prefix/bin/$program" "$prefix/share/man/man1/$program.1.gz" ||
    fail "$program.1 differs from $program --help"
done

echo "== Installing for one user and uninstalling again"
# zsh looks in site-functions under every prefix but /usr; the uninstall removes the files and
# every folder the install made, and no folder that was there before.
home="$work/home"
mkdir -p "$home/.local/bin"
cmake --install "$build" --prefix "$home/.local" >/dev/null
[ -f "$home/.local/share/zsh/site-functions/_quantora-cli" ] ||
  fail "the zsh completion is not in site-functions under another prefix than /usr"
[ -e "$home/.local/share/zsh/vendor-completions" ] && fail "a per-user install made vendor-completions"
cmake --build "$build" --target uninstall >/dev/null
left=$(cd "$home" && find . -mindepth 1 ! -path ./.local ! -path ./.local/bin)
[ -z "$left" ] && [ -d "$home/.local/bin" ] || fail "the uninstall left behind or removed: ${left:-.local/bin}"

echo "== Building the Debian package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
package=$(find "$work/package" -maxdepth 1 -name '*.deb' | head -n 1)
# The package was staged under a DESTDIR, which CMake's manifest does not name: an uninstall
# without it would remove the system's own /usr files of those names, so it refuses.
cmake --build "$build" --target uninstall >/dev/null 2>&1 &&
  fail "an uninstall after the package's staged install went ahead without its DESTDIR"
if [ -z "$package" ]; then
  fail "cpack made no package"
else
  dpkg-deb -c "$package" | awk '$1 !~ /^d/ { sub(/^\.\//, "/", $6); print $6 }' | sort >"$work/package.list"
  (cd "$work/install" && find . ! -type d | sed 's/^\.//' | sort) >"$work/install.list"
  diff -u "$work/install.list" "$work/package.list" >"$work/lists.diff" ||
    { cat "$work/lists.diff"; fail "the package's files differ from the install's"; }
  depends=$(dpkg-deb -f "$package" Depends)
  depended=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
  for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins; do
    grep -qxF "$library" <<<"$depended" || fail "the package does not depend on $library: $depends"
  done
  # The window wakes its running copy through a plain Unix-domain socket: QtNetwork and the
  # libraries it brings along are no part of it.
  if grep -qxF libqt6network6 <<<"$depended"; then
    fail "the package depends on libqt6network6: $depends"
  fi
  [ "$(dpkg-deb -f "$package" Section)" = utils ] || fail "the package's section is not utils"
  dpkg-deb -f "$package" Maintainer Homepage | grep -F '.example' && fail "the package names an invented .example address"
  # Stripped as Debian strips: no symbols, and no .comment section naming the compiler.
  mkdir "$work/unpacked"
  dpkg-deb -x "$package" "$work/unpacked"
  for program in "$work"/unpacked/usr/bin/*; do
    sections=$(readelf -S -W "$program")
    grep -qE ' \.(comment|symtab) ' <<<"$sections" && fail "$program is not stripped as Debian strips"
    grep -q 'FLAGS.*NOW' <<<"$(readelf -d "$program")" || fail "$program is not linked with -z now"
    grep -q GNU_RELRO <<<"$(readelf -l -W "$program")" || fail "$program is not linked with -z relro"
  done
  grep -q '__.*_chk' <<<"$(nm -D "$work/unpacked/usr/bin/quantora")" ||
    fail "quantora is built without _FORTIFY_SOURCE"

  echo "== lintian --pedantic"
  # Without an address the maintainer, in the package and in the changelog's closing lines, is
  # the one thing lintian may find, until a packager sets QUANTORA_MAINTAINER.
  unfixable='^$'
  if ! dpkg-deb -f "$package" Maintainer | grep -q '<.*@.*>'; then
    unfixable='malformed-contact Maintainer|syntax-error-in-debian-changelog "(badly formatted trailer line|found eof where expected more change data or trailer)"'
  fi
  lintian --pedantic --tag-display-limit 0 "$package" 2>/dev/null | grep -E '^[EW]: ' >"$work/lintian.log" || true
  grep -vE "$unfixable" "$work/lintian.log" >"$work/lintian.fixable" &&
    { cat "$work/lintian.fixable"; fail "lintian finds errors or warnings"; }
  [ -n "$(dpkg-deb -f "$package" Description | sed -n 2p)" ] || fail "the package has no long description"
  # The window's own translations are inside the program; Qt's, for its standard dialogs, come
  # from Qt's package.
  dpkg-deb -f "$package" Recommends | grep -qw qt6-translations-l10n ||
    fail "the package does not recommend qt6-translations-l10n"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures checks failed"
  exit 1
fi
echo "The install and the package hold everything and pass the validators"
