# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder, after the build. It holds what
# `cmake --install` installs, under /usr.
set(CPACK_PACKAGE_NAME "quantora")
set(CPACK_PACKAGE_VENDOR "${QUANTORA_PUBLISHER}")
if(QUANTORA_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL "${QUANTORA_HOMEPAGE}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "unit converter for the desktop and the command line")
# Debian's description lines stay below 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quantora converts units of measurement, numbers and fractions: pick a"
  "category (Length, Temperature, Pressure, Numbers, Fractions and 34 more, 728"
  "units in all), type a number or an arithmetic expression and read the result"
  "at every keystroke, optionally for every unit of the category at once."
  "Custom categories and units, search by name, four result formats, and a"
  "command-line converter, quantora-cli, for scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUANTORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries come from dpkg-shlibdeps; the window also needs a platform plugin, which no
# library names. Wayland sessions want Qt's Wayland plugin, and Qt's own translations put its
# standard dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QUANTORA_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
endif()

include(CPack)
