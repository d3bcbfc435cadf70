# Rules of the print tests (included from tests/CMakeLists.txt once
# test_print exists). The packer tests run the layoutpack program on small
# sources in tests/print/fixtures/. Stand-ins for the engine's services are
# linked after the program, so that they only fill in what it lacks.
add_dependencies(test_print layoutpack)
add_library(test_print_stand_ins STATIC ${CMAKE_CURRENT_LIST_DIR}/fixtures/engine_stand_ins.cc)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/fixtures/engine_stand_ins.cc
                            PROPERTIES LANGUAGE CXX)
target_include_directories(test_print_stand_ins PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(test_print PRIVATE test_print_stand_ins)
