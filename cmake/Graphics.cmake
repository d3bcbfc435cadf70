# The fonts and page images of the graphic Form 1040: tools/fontbuild
# renders the ten fonts of data/pages/fonts.def with FreeType from the
# DejaVu fonts at the three device resolutions; tools/pageimage assembles
# the two page images from data/pages/*.page with the fonts' escapements.
# Both outputs are compiled into qfil_print.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(fontbuild PRIVATE PkgConfig::FREETYPE)
set(QFIL_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the DejaVu fonts")
set(QFIL_FONT_DEFS ${CMAKE_SOURCE_DIR}/data/pages/fonts.def)
set(QFIL_PAGE_SOURCES ${CMAKE_SOURCE_DIR}/data/pages/F1040P1.page ${CMAKE_SOURCE_DIR}/data/pages/F1040P2.page)
add_custom_command(
  OUTPUT ${QFIL_GENERATED_DIR}/graphic_fonts_data.cpp ${QFIL_GENERATED_DIR}/font_metrics.txt
  COMMAND fontbuild ${QFIL_FONT_DEFS} ${QFIL_FONT_DIR}
          ${QFIL_GENERATED_DIR}/graphic_fonts_data.cpp ${QFIL_GENERATED_DIR}/font_metrics.txt
  DEPENDS fontbuild ${QFIL_FONT_DEFS}
  COMMENT "Rendering the fonts of the graphic Form 1040"
  VERBATIM)
add_custom_command(
  OUTPUT ${QFIL_GENERATED_DIR}/graphic_pages_data.cpp
  COMMAND pageimage ${QFIL_GENERATED_DIR}/font_metrics.txt ${QFIL_GENERATED_DIR}/graphic_pages_data.cpp
          ${QFIL_PAGE_SOURCES}
  DEPENDS pageimage ${QFIL_GENERATED_DIR}/font_metrics.txt ${QFIL_PAGE_SOURCES}
  COMMENT "Assembling the page images of the graphic Form 1040"
  VERBATIM)
list(APPEND QFIL_GENERATED_PRINT_SOURCES
     ${QFIL_GENERATED_DIR}/graphic_fonts_data.cpp ${QFIL_GENERATED_DIR}/graphic_pages_data.cpp)
