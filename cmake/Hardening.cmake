# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on:
# _FORTIFY_SOURCE, the stack protector, format checks, a read-only relocation table that is
# resolved at start (-z relro, -z now). Only the hardening is taken: the build type keeps its own
# optimisation and debug information. Off for builds without optimisation, where
# _FORTIFY_SOURCE does nothing, for the sanitizer and fuzz builds, which bring their own, and for
# Windows, whose linker knows none of them.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT QUANTORA_SANITIZE
   AND NOT QUANTORA_FUZZ AND NOT WIN32)
  set(hardening_default ON)
else()
  set(hardening_default OFF)
endif()
option(QUANTORA_HARDENING "Build with the hardening flags of dpkg-buildflags" ${hardening_default})

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(QUANTORA_HARDENING AND NOT DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags (Debian: dpkg-dev) not found: built without its hardening flags")
elseif(QUANTORA_HARDENING)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()
