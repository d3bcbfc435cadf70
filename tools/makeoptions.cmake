# Shipped data files: data/options/toptn.txt becomes data/TOPTN.DAT (the
# scrambled options record) and data/TPREP.DAT (twenty empty preparer slots)
# in the build tree; the run command copies them into the data directory.
set(QFIL_SHIPPED_DATA_DIR ${CMAKE_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${QFIL_SHIPPED_DATA_DIR})
add_custom_command(
  OUTPUT ${QFIL_SHIPPED_DATA_DIR}/TOPTN.DAT ${QFIL_SHIPPED_DATA_DIR}/TPREP.DAT
  COMMAND makeoptions ${CMAKE_SOURCE_DIR}/data/options/toptn.txt ${QFIL_SHIPPED_DATA_DIR}
  DEPENDS makeoptions ${CMAKE_SOURCE_DIR}/data/options/toptn.txt
  COMMENT "Making the shipped TOPTN.DAT and TPREP.DAT"
  VERBATIM)
add_custom_target(shipped_options ALL
  DEPENDS ${QFIL_SHIPPED_DATA_DIR}/TOPTN.DAT ${QFIL_SHIPPED_DATA_DIR}/TPREP.DAT)

# The storage tests read the shipped files: build them first.
function(qfil_shipped_options_for_tests)
  if(TARGET test_storage)
    add_dependencies(test_storage shipped_options)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL qfil_shipped_options_for_tests)
