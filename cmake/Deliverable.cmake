# printer_unity(<target> <batch>)
#
# Compiles the target's sources in batches of <batch> files, one translation unit each, when
# PRINTER_UNITY is on: the headers every file of a target includes are then parsed and their inline
# code generated once per batch instead of once per file. Sources whose file-local names clash with a
# neighbour's are listed in cmake/Unity.cmake and compiled alone. Never across targets.
function(printer_unity name batch)
  if(PRINTER_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    # In a batch each source is an included file, so its anonymous-namespace types look like a
    # header's to the compiler; that warning means nothing here. Only GCC has it: clang (the fuzz
    # build) warns of the unknown option instead.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# printer_library(<name> [MODULE] SOURCES ... [LINKS ...] [PRIVATE_LINKS ...])
#
# Declares one deliverable or stand-in: a shared library named exactly <name>, whose public include
# directory is its own source folder. LINKS are the system libraries its layout lists (and the
# dependencies its public headers expose); PRIVATE_LINKS are used only inside its sources.
#
# With PRINTER_STATIC_LIBS the library is static unless PRINTER_SHARED_ALWAYS names it (see there).
function(printer_library name)
  cmake_parse_arguments(PL "MODULE;STATIC" "" "SOURCES;LINKS;PRIVATE_LINKS;DEFINITIONS" ${ARGN})
  if(PRINTER_STATIC_LIBS AND NOT PL_MODULE AND NOT name IN_LIST PRINTER_SHARED_ALWAYS)
    set(PL_STATIC ON)
  endif()
  if(PL_MODULE)
    add_library(${name} MODULE ${PL_SOURCES})
    if(PRINTER_STATIC_LIBS)
      # Their loaders look beside their own code, which is linked into the executables here: the
      # module lies beside the test executables and, copied, beside the programs.
      set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
      add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${name}> ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/)
    endif()
  elseif(PL_STATIC)
    add_library(${name} STATIC ${PL_SOURCES})
  else()
    add_library(${name} SHARED ${PL_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY PRINTER_LIBRARIES ${name})
  printer_unity(${name} 8)
  if(PL_LINKS)
    target_link_libraries(${name} PUBLIC ${PL_LINKS})
  endif()
  if(PL_PRIVATE_LINKS)
    target_link_libraries(${name} PRIVATE ${PL_PRIVATE_LINKS})
  endif()
  if(PL_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${PL_DEFINITIONS})
  endif()
endfunction()

# printer_program(<name> SOURCES ... [LINKS ...])
function(printer_program name)
  cmake_parse_arguments(PP "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${PP_SOURCES})
  target_link_libraries(${name} PRIVATE ${PP_LINKS})
endfunction()

# Static project libraries (PRINTER_STATIC_LIBS, the sanitizer build's default).
#
# Every test case is a process of its own, and a process that loads the project's libraries as
# shared objects relocates all their data at its start, most of it the sanitizers' check data (a page
# test: about 40 000 pages touched, 0.3 s of CPU). Linked statically into a position-dependent
# executable, that data needs no relocation and is read only where a check fires: half the start.
# The release build keeps the deliverables' shared libraries.
#
# Shared even then: the libraries that a module links (a module has no copy of its own of their
# state) and whatever these link, so that no shared library holds a second copy of a static one;
# printer_check_static_links() enforces that. The code that finds a module in its own folder (the
# compression component's binding, the RIP library wrapper's output plug-in) is then part of the
# executable, so the modules are built beside the test executables (see printer_library).
set(PRINTER_SHARED_ALWAYS Kestrane Tiberon Brannoch)

# Fails the configuration when a shared library or module of the project links a static project
# library: it would carry its own copy of that library's state beside the executable's.
function(printer_check_static_links)
  if(NOT PRINTER_STATIC_LIBS)
    return()
  endif()
  get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY PRINTER_LIBRARIES)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "SHARED_LIBRARY" AND NOT type STREQUAL "MODULE_LIBRARY")
      continue()
    endif()
    set(pending ${target})
    set(seen)
    while(pending)
      list(POP_FRONT pending current)
      get_target_property(links ${current} LINK_LIBRARIES)
      get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
      foreach(link IN LISTS links interface)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(NOT TARGET ${link} OR link IN_LIST seen)
          continue()
        endif()
        list(APPEND seen ${link})
        get_target_property(link_type ${link} TYPE)
        if(link_type STREQUAL "INTERFACE_LIBRARY")
          list(APPEND pending ${link})
        elseif(link_type STREQUAL "STATIC_LIBRARY" AND link IN_LIST targets)
          message(FATAL_ERROR "${target} (${type}) links the static project library ${link}: add ${link} "
            "to PRINTER_SHARED_ALWAYS in cmake/Deliverable.cmake")
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()

# Adds every direct subfolder of the given folders that holds a CMakeLists.txt.
function(printer_add_subdirectories)
  foreach(top IN LISTS ARGN)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${top}/*)
    list(SORT children)
    foreach(child IN LISTS children)
      if(EXISTS ${PROJECT_SOURCE_DIR}/${child}/CMakeLists.txt)
        add_subdirectory(${PROJECT_SOURCE_DIR}/${child} ${CMAKE_BINARY_DIR}/${child})
      endif()
    endforeach()
  endforeach()
endfunction()

# printer_in_own_folder(<program>)
#
# The program runs in a temporary folder of its own: <program> itself is built into work/ below its
# output folder, and in its place lies the launcher (Platform/CommandLine/OwnFolderLauncher.cpp),
# which starts it inside a fresh temporary folder and removes that folder once it has ended. For the
# programs that link the logging library, which begins its log in the working folder at load: the
# benchmarks, the command-line print, the emulated packet boards. The target <program> stays the
# program (its links, definitions and $<TARGET_FILE>); <program>_launcher is its start.
function(printer_in_own_folder name)
  get_target_property(folder ${name} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT folder)
    set(folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder}/work)
  add_executable(${name}_launcher $<TARGET_OBJECTS:OwnFolderLauncher>)
  set_target_properties(${name}_launcher PROPERTIES OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${folder})
  add_dependencies(${name}_launcher ${name})
endfunction()
