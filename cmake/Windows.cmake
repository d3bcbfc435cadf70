# qfil95.exe and qf95.exe for Windows, and the distribution kit SETUP
# installs. Built only where the mingw-w64 cross compiler is present, as a
# project of its own (cmake/windows) with the cross toolchain, outside the
# native flags; it takes the generated sources from this build's tree.
# The kit needs mscompress and Python as well. -DQFIL_WINDOWS=OFF leaves it
# all out (a quicker edit-compile cycle on Linux).

option(QFIL_WINDOWS "Cross-build the Windows programs and their kit where mingw-w64 is present" ON)
if(NOT QFIL_WINDOWS)
  return()
endif()

find_program(QFIL_MINGW_CXX x86_64-w64-mingw32-g++-posix)
find_program(QFIL_MINGW_WINDRES x86_64-w64-mingw32-windres)
find_path(QFIL_JSON_INCLUDE nlohmann/json.hpp)

if(NOT (QFIL_MINGW_CXX AND QFIL_MINGW_WINDRES AND QFIL_JSON_INCLUDE))
  message(STATUS "Windows programs: mingw-w64 or nlohmann-json not found; qfil95.exe is not built")
  return()
endif()

include(ExternalProject)
set(QFIL_WIN_DIR ${CMAKE_BINARY_DIR}/windows)
set(QFIL_WIN_UNSTAMPED ${QFIL_WIN_DIR}/QFIL95_UNSTAMPED.EXE)
set(QFIL_WIN_QF95 ${QFIL_WIN_DIR}/QF95.EXE)
set(QFIL_WIN_STORAGE_TESTS ${QFIL_WIN_DIR}/TEST_STORAGE.EXE)
ExternalProject_Add(windows_programs
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/cmake/windows
  BINARY_DIR ${QFIL_WIN_DIR}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/windows/mingw.cmake
             -DCMAKE_BUILD_TYPE=Release
             -DQFIL_SOURCE_DIR=${CMAKE_SOURCE_DIR}
             -DQFIL_GENERATED_DIR=${QFIL_GENERATED_DIR}
             -DNLOHMANN_DIR=${QFIL_JSON_INCLUDE}/nlohmann
             -DQFIL_BINARY_DIR=${CMAKE_BINARY_DIR}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${QFIL_WIN_UNSTAMPED} ${QFIL_WIN_QF95} ${QFIL_WIN_STORAGE_TESTS}
  USES_TERMINAL_BUILD OFF
  DEPENDS qfil_screens qfil_print qfil_forms)

# The shipped program carries the trailer with its check value, as on Linux.
set(QFIL_WIN_EXE ${QFIL_WIN_DIR}/QFIL95.EXE)
add_custom_command(OUTPUT ${QFIL_WIN_EXE}
  COMMAND ${CMAKE_COMMAND} -E copy ${QFIL_WIN_UNSTAMPED} ${QFIL_WIN_EXE}.tmp
  COMMAND $<TARGET_FILE:trailer_stamp> ${QFIL_WIN_EXE}.tmp
  COMMAND ${CMAKE_COMMAND} -E rename ${QFIL_WIN_EXE}.tmp ${QFIL_WIN_EXE}
  DEPENDS windows_programs ${QFIL_WIN_UNSTAMPED} trailer_stamp
  COMMENT "Stamping the trailer of QFIL95.EXE")
add_custom_target(windows_stamped ALL DEPENDS ${QFIL_WIN_EXE})

# The storage tests on Windows, under Wine. The exhaustive changed-byte walk
# takes minutes there and reads nothing the other tests do not; the files'
# group and other permission bits do not exist on Windows.
if(QFIL_TESTS)
  add_test(NAME windows_storage_under_wine
    COMMAND sh ${CMAKE_SOURCE_DIR}/setup/tests/run_under_wine.sh ${CMAKE_BINARY_DIR}/windows_storage_prefix
            ${QFIL_WIN_STORAGE_TESTS}
            --gtest_filter=-DamageTest.AnyChangedByteOfABlockInUseIsCaught:PreparerTest.ShippedFileIsTwentyEmptySlotsForTheOwnerOnly:BlockFileTest.NewFileIsOneSealedHeaderBlock
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(windows_storage_under_wine PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()

# ---- The kit ------------------------------------------------------------------
find_program(QFIL_MSCOMPRESS mscompress)
find_package(Python3 COMPONENTS Interpreter)
if(NOT (TARGET setup_exe AND QFIL_MSCOMPRESS AND Python3_FOUND))
  message(STATUS "Windows kit: SETUP.EXE, mscompress or Python missing; the kit is not made")
  return()
endif()
set(QFIL_KIT_DIR ${CMAKE_BINARY_DIR}/kit)
set(kit_files ${QFIL_WIN_EXE} ${QFIL_WIN_QF95} ${CMAKE_BINARY_DIR}/data/QFIL95.MAN
    ${CMAKE_SOURCE_DIR}/setup/kit/README.TXT ${CMAKE_BINARY_DIR}/data/TOPTN.DAT
    ${CMAKE_BINARY_DIR}/data/TPREP.DAT ${CMAKE_BINARY_DIR}/data/TMISC.DAT)
add_custom_command(OUTPUT ${QFIL_KIT_DIR}/SETUP.INI
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/setup/kit/make_kit.py --out ${QFIL_KIT_DIR}
          --ini ${CMAKE_SOURCE_DIR}/setup/kit/SETUP.INI.in --setup ${CMAKE_BINARY_DIR}/setup/SETUP.EXE
          ${kit_files}
  DEPENDS windows_stamped ${QFIL_WIN_EXE} ${QFIL_WIN_QF95} setup_exe shipped_manual shipped_options
          shipped_misc ${CMAKE_SOURCE_DIR}/setup/kit/make_kit.py ${CMAKE_SOURCE_DIR}/setup/kit/SETUP.INI.in
          ${CMAKE_SOURCE_DIR}/setup/kit/README.TXT
  COMMENT "Making the Windows kit")
add_custom_target(windows_kit ALL DEPENDS ${QFIL_KIT_DIR}/SETUP.INI)

# ---- The test under Wine: SETUP installs the kit, the program runs -------------
if(QFIL_TESTS)
  set(originals "")
  foreach(file IN LISTS kit_files)
    get_filename_component(name ${file} NAME)
    list(APPEND originals --original=${name}=${file})
  endforeach()
  add_test(NAME windows_wine_e2e
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/setup/tests/windows_e2e.py
            --kit=${QFIL_KIT_DIR} --qf95=$<TARGET_FILE:qf95> ${originals}
            --work=${CMAKE_BINARY_DIR}/windows_e2e)
  set_tests_properties(windows_wine_e2e PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 480)
endif()
