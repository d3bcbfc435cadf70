# Layout packer: every data/layouts/*.lay becomes a PrintLayout in
# gen/print_layouts.{cpp,h}, compiled into qfil_print. Field names in the
# layouts are looked up in the record sources data/records/*.rec.
file(GLOB QFIL_LAYOUT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/layouts/*.lay)
file(GLOB QFIL_LAYOUT_RECORDS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/records/*.rec)
list(SORT QFIL_LAYOUT_SOURCES)
add_custom_command(
  OUTPUT ${QFIL_GENERATED_DIR}/print_layouts.cpp ${QFIL_GENERATED_DIR}/print_layouts.h
  COMMAND layoutpack -r ${CMAKE_SOURCE_DIR}/data/records
          ${QFIL_GENERATED_DIR}/print_layouts.cpp ${QFIL_GENERATED_DIR}/print_layouts.h
          ${QFIL_LAYOUT_SOURCES}
  DEPENDS layoutpack ${QFIL_LAYOUT_SOURCES} ${QFIL_LAYOUT_RECORDS}
  COMMENT "Packing the print layouts"
  VERBATIM)
set(QFIL_GENERATED_PRINT_SOURCES
    ${QFIL_GENERATED_DIR}/print_layouts.cpp ${QFIL_GENERATED_DIR}/print_layouts.h)
