# The shipped manual: data/manual/qfil95.txt becomes data/QFIL95.MAN in the
# build tree (the line count first, then the lines); the run command copies
# it into the data directory with the other shipped files.
set(QFIL_SHIPPED_MANUAL ${CMAKE_BINARY_DIR}/data/QFIL95.MAN)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/data)
add_custom_command(
  OUTPUT ${QFIL_SHIPPED_MANUAL}
  COMMAND makemanual ${CMAKE_SOURCE_DIR}/data/manual/qfil95.txt ${QFIL_SHIPPED_MANUAL}
  DEPENDS makemanual ${CMAKE_SOURCE_DIR}/data/manual/qfil95.txt
  COMMENT "Making the shipped QFIL95.MAN"
  VERBATIM)
add_custom_target(shipped_manual ALL DEPENDS ${QFIL_SHIPPED_MANUAL})

# The manual's tests and the end-to-end runs read the shipped manual.
function(qfil_shipped_manual_for_tests)
  foreach(t test_utility test_e2e)
    if(TARGET ${t})
      add_dependencies(${t} shipped_manual)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL qfil_shipped_manual_for_tests)
