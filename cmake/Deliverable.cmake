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
    # header's to the compiler; that warning means nothing here.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# printer_library(<name> [MODULE] SOURCES ... [LINKS ...] [PRIVATE_LINKS ...])
#
# Declares one deliverable or stand-in: a shared library named exactly <name>, whose public include
# directory is its own source folder. LINKS are the system libraries its layout lists (and the
# dependencies its public headers expose); PRIVATE_LINKS are used only inside its sources.
function(printer_library name)
  cmake_parse_arguments(PL "MODULE;STATIC" "" "SOURCES;LINKS;PRIVATE_LINKS;DEFINITIONS" ${ARGN})
  if(PL_MODULE)
    add_library(${name} MODULE ${PL_SOURCES})
  elseif(PL_STATIC)
    add_library(${name} STATIC ${PL_SOURCES})
  else()
    add_library(${name} SHARED ${PL_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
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
