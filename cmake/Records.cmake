# Record sources: every data/records/*.rec becomes a header of named
# constants gen/records/KEY.h and a row of gen/record_sources.{cpp,h},
# compiled into qfil_screens (beside the screen definitions, which the
# field declarations are joined with).
file(GLOB QFIL_RECORD_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/records/*.rec)
list(SORT QFIL_RECORD_SOURCES)
set(QFIL_RECORD_HEADERS "")
foreach(src IN LISTS QFIL_RECORD_SOURCES)
  get_filename_component(key ${src} NAME_WE)
  list(APPEND QFIL_RECORD_HEADERS ${QFIL_GENERATED_DIR}/records/${key}.h)
endforeach()
add_custom_command(
  OUTPUT ${QFIL_GENERATED_DIR}/record_sources.cpp ${QFIL_GENERATED_DIR}/record_sources.h ${QFIL_RECORD_HEADERS}
  COMMAND recordgen ${QFIL_GENERATED_DIR} ${QFIL_RECORD_SOURCES}
  DEPENDS recordgen ${QFIL_RECORD_SOURCES}
  COMMENT "Generating the record layouts"
  VERBATIM)
list(APPEND QFIL_GENERATED_SCREEN_SOURCES ${QFIL_GENERATED_DIR}/record_sources.cpp)
