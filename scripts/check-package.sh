#!/usr/bin/env bash
# Installs a built tree into an empty prefix and builds its Debian package, then checks that both
# hold every file a desktop needs, that the package holds exactly what the install holds, that
# the desktop entry and the metainfo pass their validators and that the manual pages are clean
# and name every command and option of quantora-cli --help.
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
  libexec/quantora-search-provider
  libexec/quantora-clipboard
  share/dbus-1/services/org.quantora.Quantora.SearchProvider.service
  share/gnome-shell/search-providers/org.quantora.Quantora.search-provider.ini
  share/krunner/dbusplugins/org.quantora.Quantora.SearchProvider.desktop
)
icon_sizes=(16 22 24 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
  required+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

echo "== Installing into an empty prefix"
prefix="$work/install/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in "${required[@]}"; do
  [ -f "$prefix/$file" ] || fail "the install lacks $file"
done
for size in "${icon_sizes[@]}"; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$png" ] && ! file "$png" | grep -q "PNG image data, $size x $size," &&
    fail "$png is not a $size x $size PNG"
done

echo "== Validating the desktop entry and the metainfo"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --no-color "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }

echo "== Checking the manual pages"
for page in quantora quantora-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done
page_text=$(MANWIDTH=200 man -l "$prefix/share/man/man1/quantora-cli.1.gz" 2>/dev/null)
help_text=$("$prefix/bin/quantora-cli" --help)
for word in $(grep -oE -- '--[a-z-]+' <<<"$help_text" | sort -u) \
  $(sed -n '/^Commands:/,/^$/p' <<<"$help_text" | awk 'NF && !/:$/ { print $1 }'); do
  grep -qF -- "$word" <<<"$page_text" || fail "quantora-cli.1 does not describe $word"
done

echo "== Building the Debian package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
package=$(find "$work/package" -maxdepth 1 -name '*.deb' | head -n 1)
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
