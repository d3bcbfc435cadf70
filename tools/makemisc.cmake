# The shipped "TMISC.DAT" (the order blank's empty block file), made by the
# storage layer itself into data/ of the build tree beside TOPTN.DAT.
target_link_libraries(makemisc PRIVATE qfil_storage)
set(QFIL_MISC_DATA_DIR ${CMAKE_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${QFIL_MISC_DATA_DIR})
add_custom_command(
  OUTPUT ${QFIL_MISC_DATA_DIR}/TMISC.DAT
  COMMAND makemisc ${QFIL_MISC_DATA_DIR}
  DEPENDS makemisc
  COMMENT "Making the shipped TMISC.DAT"
  VERBATIM)
add_custom_target(shipped_misc ALL DEPENDS ${QFIL_MISC_DATA_DIR}/TMISC.DAT)
