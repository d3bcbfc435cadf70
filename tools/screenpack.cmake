# Screen packer: every data/screens/*.scr becomes a packed ScreenDefinition
# in gen/screen_definitions.{cpp,h}, compiled into qfil_screens.
file(GLOB QFIL_SCREEN_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/screens/*.scr)
list(SORT QFIL_SCREEN_TEXTS)
add_custom_command(
  OUTPUT ${QFIL_GENERATED_DIR}/screen_definitions.cpp ${QFIL_GENERATED_DIR}/screen_definitions.h
  COMMAND screenpack ${QFIL_GENERATED_DIR}/screen_definitions.cpp
          ${QFIL_GENERATED_DIR}/screen_definitions.h ${QFIL_SCREEN_TEXTS}
  DEPENDS screenpack ${QFIL_SCREEN_TEXTS}
  COMMENT "Packing the screen texts"
  VERBATIM)
list(APPEND QFIL_GENERATED_SCREEN_SOURCES ${QFIL_GENERATED_DIR}/screen_definitions.cpp)
