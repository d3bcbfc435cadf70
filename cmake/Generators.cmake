# Host tools under tools/ and the files they generate at build time.
# Each tools/<name>.cpp becomes an executable <name>; generated sources are
# collected into QFIL_GENERATED_SCREEN_SOURCES (screen definitions) by the rules in tools/generate.cmake.
set(QFIL_GENERATED_DIR ${CMAKE_BINARY_DIR}/gen)
file(MAKE_DIRECTORY ${QFIL_GENERATED_DIR})
set(QFIL_GENERATED_SCREEN_SOURCES "")

file(GLOB QFIL_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.cpp)
foreach(src IN LISTS QFIL_TOOL_SOURCES)
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
endforeach()

# One file per generator, so that each generator's rules stand alone.
file(GLOB QFIL_GENERATOR_RULES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.cmake)
foreach(rules IN LISTS QFIL_GENERATOR_RULES)
  include(${rules})
endforeach()
include(${CMAKE_SOURCE_DIR}/cmake/Records.cmake)
include(${CMAKE_SOURCE_DIR}/cmake/Layouts.cmake)
include(${CMAKE_SOURCE_DIR}/cmake/Graphics.cmake)
