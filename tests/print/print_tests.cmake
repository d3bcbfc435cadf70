# Rules of the print tests (included from tests/CMakeLists.txt once
# test_print exists): the packer tests run the layoutpack program on small
# sources in tests/print/fixtures/.
add_dependencies(test_print layoutpack)
