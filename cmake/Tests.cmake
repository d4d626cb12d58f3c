include(GoogleTest)
find_package(GTest REQUIRED)

# printer_tests(<name> SOURCES ... LINKS ...)
#
# One GoogleTest binary. Every process it starts (test discovery included) runs in a fresh temporary
# working directory through cmake/run-in-tempdir, because loading the logging library creates "Log/"
# and moves log files in the start folder, and settings files are placed relative to it.
# Tests find checked-in data through the PRINTER_FIXTURES definition. LAUNCHER names a script that
# starts the binary inside run-in-tempdir (for example under a preload library). PROCESSORS is the
# number of ctest slots each of its tests takes: set it for binaries whose tests keep more than one
# core busy, since ctest runs more tests at once than there are cores (most tests wait on the clock).
# OWN_MAIN leaves out GoogleTest's main, for binaries whose support library brings its own (the UI
# test kit); LABELS are ctest labels of every test of the binary.
function(printer_tests name)
  cmake_parse_arguments(PT "OWN_MAIN" "TIMEOUT;LAUNCHER;PROCESSORS" "SOURCES;LINKS;LABELS" ${ARGN})
  if(NOT PT_TIMEOUT)
    set(PT_TIMEOUT 120)
  endif()
  if(NOT PT_PROCESSORS)
    set(PT_PROCESSORS 1)
  endif()
  add_executable(${name} ${PT_SOURCES})
  target_link_libraries(${name} PRIVATE ${PT_LINKS} GTest::gtest GTest::gmock Threads::Threads)
  if(NOT PT_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  # Binaries that reach the settings of the common basic file hash its initial password at every
  # start; their tests hash with the fewest iterations (tests/Fendrake/FastPasswordHash.cpp).
  if(PT_LINKS MATCHES "(^|;)(Fendrake|Ferrand|Dravik|Tarnovel|Umbrisk|Quintara|Vandrel|Tessaline|Pirenza|PipelineSupport)(;|$)")
    target_link_libraries(${name} PRIVATE FastPasswordHash)
  endif()
  # Binaries of the logging library read its channels back through one reader (tests/Kestrane/LogAfter.h);
  # a static library, so a binary that calls none takes none of it.
  if(PT_LINKS MATCHES "(^|;)Kestrane(;|$)")
    target_link_libraries(${name} PRIVATE TestLogAfter)
  endif()
  target_compile_definitions(${name} PRIVATE PRINTER_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  # Test sources are most of the sanitizer build's compile time and little of its run time: unoptimised
  # they compile in about half the time, while the libraries they call stay at the build's level.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O0>)
  # UndefinedBehaviorSanitizer's checks are a third of an unoptimised test file's compile time; the
  # libraries under test keep them (and the executable links the runtime), test code keeps
  # AddressSanitizer.
  if(PRINTER_SANITIZE)
    target_compile_options(${name} PRIVATE -fno-sanitize=undefined)
  endif()
  # A folder of parse-bound binaries (the pages' tests, whose files are mostly the same headers) sets
  # PRINTER_TESTS_BATCH to compile more files a batch.
  if(PRINTER_TESTS_BATCH)
    printer_unity(${name} ${PRINTER_TESTS_BATCH})
  else()
    printer_unity(${name} 8)
  endif()
  # In a folder that made a shared precompiled header (printer_tests_pch), every binary reuses it.
  if(PRINTER_TESTS_PCH)
    target_precompile_headers(${name} REUSE_FROM ${PRINTER_TESTS_PCH})
    # A binary built with other flags reads the headers as text instead, which is no error.
    set_target_properties(${name} PROPERTIES PCH_WARN_INVALID OFF)
  endif()
  # Every test case is a process of its own: a position-dependent executable has no relocations to
  # apply at each start.
  target_link_options(${name} PRIVATE -no-pie)
  set_target_properties(${name} PROPERTIES
    CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/run-in-tempdir
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(PT_LAUNCHER)
    set_property(TARGET ${name} APPEND PROPERTY CROSSCOMPILING_EMULATOR ${PT_LAUNCHER})
  endif()
  set(PT_PROPERTIES TIMEOUT ${PT_TIMEOUT} PROCESSORS ${PT_PROCESSORS})
  if(PT_LABELS)
    list(APPEND PT_PROPERTIES LABELS ${PT_LABELS})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${PT_PROPERTIES})
endfunction()

# printer_tests_pch(<name> HEADERS ... LINKS ...)
#
# Precompiles the heavy headers (GoogleTest, Qt, the UI test kit) that most test files of one folder
# read, once for all its binaries instead of once per batch: the binaries printer_tests makes in this
# folder and its subfolders afterwards reuse it. <name> is a small library that only compiles the
# header, with the test binaries' flags; LINKS are the libraries whose include paths the headers need,
# and every binary of the folder must link them too. The compiler checks the reuse: a definition of the
# header's build that a binary lacks makes it read the headers as text (slower, same result); the
# libraries linked by every binary of the folder keep the header's definitions a subset of theirs.
macro(printer_tests_pch name)
  cmake_parse_arguments(PTP "" "" "HEADERS;LINKS" ${ARGN})
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "// The precompiled header's own translation unit.\n")
  # Compiled like the executables (position-independent executable code, the compiler's default),
  # since the compiler takes a header only from a build of the same code model; nothing links it.
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_link_libraries(${name} PRIVATE ${PTP_LINKS} GTest::gtest Threads::Threads)
  target_compile_definitions(${name} PRIVATE PRINTER_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O0>)
  if(PRINTER_SANITIZE)
    target_compile_options(${name} PRIVATE -fno-sanitize=undefined)
  endif()
  target_precompile_headers(${name} PRIVATE ${PTP_HEADERS})
  set(PRINTER_TESTS_PCH ${name})
endmacro()
