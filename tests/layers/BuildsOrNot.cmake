# SPDX-License-Identifier: GPL-3.0-or-later
# Builds TARGET in BUILD_DIR. EXPECTED "builds": the build must succeed. EXPECTED "fails": it must
# fail because HEADER cannot be found, not for any other reason.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECTED STREQUAL "builds")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} should build:\n${output}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} built, but ${HEADER} should be out of its reach")
else()
  string(FIND "${output}" "${HEADER}" named)
  string(REGEX MATCH "No such file|not found|cannot open" missing "${output}")
  if(named EQUAL -1 OR NOT missing)
    message(FATAL_ERROR "${TARGET} failed for another reason than a missing ${HEADER}:\n${output}")
  endif()
endif()
