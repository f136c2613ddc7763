# SPDX-License-Identifier: GPL-3.0-or-later
# Runs first in every install: notes the folders the install is about to create, in
# install_folders.txt beside CMake's install_manifest.txt, so the uninstall removes them again
# once they are empty, and no folder that was there before. QUANTORA_BUILD_DIR names the build
# folder; the destinations are read from the install scripts CMake generated there. A
# destination decided while the install runs is noted by its own step through
# quantora_note_new_folders.
set(QUANTORA_FOLDER_RECORD "${QUANTORA_BUILD_DIR}/install_folders.txt")
# CMake's install_manifest.txt names the files without the DESTDIR of a staged install (the
# package's): the uninstall reads from here which one the last install had.
file(WRITE "${QUANTORA_BUILD_DIR}/install_destdir.txt" "$ENV{DESTDIR}")

# Adds to the record every missing folder from the destination `folder` (under DESTDIR for a
# staged install) up to the first that exists.
function(quantora_note_new_folders folder)
  set(folder "$ENV{DESTDIR}${folder}")
  set(folders)
  if(EXISTS "${QUANTORA_FOLDER_RECORD}")
    file(STRINGS "${QUANTORA_FOLDER_RECORD}" folders)
  endif()
  while(NOT IS_DIRECTORY "${folder}" AND NOT folder STREQUAL "")
    list(APPEND folders "${folder}")
    get_filename_component(parent "${folder}" DIRECTORY)
    if(parent STREQUAL folder)
      break()
    endif()
    set(folder "${parent}")
  endwhile()
  list(REMOVE_DUPLICATES folders)
  list(JOIN folders "\n" text)
  file(WRITE "${QUANTORA_FOLDER_RECORD}" "${text}\n")
endfunction()

cmake_policy(PUSH)
cmake_policy(SET CMP0009 NEW)  # the build folder's links to the sources are not followed
file(GLOB_RECURSE scripts "${QUANTORA_BUILD_DIR}/cmake_install.cmake")
cmake_policy(POP)
foreach(script IN LISTS scripts)
  file(STRINGS "${script}" lines REGEX "DESTINATION \"")
  foreach(line IN LISTS lines)
    if(line MATCHES "DESTINATION \"([^\"]+)\"")
      string(REPLACE "\${CMAKE_INSTALL_PREFIX}" "${CMAKE_INSTALL_PREFIX}" folder "${CMAKE_MATCH_1}")
      if(NOT folder MATCHES "\\\${")
        quantora_note_new_folders("${folder}")
      endif()
    endif()
  endforeach()
endforeach()
