# tagsmith_add_pages(TARGET <target> INPUT <batch file, wildcard or source>
#                    [WORKING_DIRECTORY <dir>] [SWITCHES <switch>...])
#
# Converts the input with Tagsmith when the target is built, adds the
# generated C files to the target's sources and the working directory (where
# WvUsrDct.h is written) to its include path, and converts again only when a
# file the last conversion read has changed (a page, a raw object, a batch
# file, TsSetUp.txt, WvUsrDct.txt). Tagsmith runs in WORKING_DIRECTORY
# (default: the current source directory), where it reads TsSetUp.txt and
# writes WvPages.c and the dictionary files; the page files are written
# beside their sources or in the DESTINATIONPATH. Use one call for each
# working directory.
#
# The names of the generated files are taken from a dry run when the project
# is configured; CMake configures again when the input batch file or
# TsSetUp.txt changes.
#
# The tool: TAGSMITH_EXECUTABLE when set; else the one of the installed
# package; else, when this file comes from a Tagsmith source tree brought in
# with add_subdirectory, a copy built for the build machine when the project
# is configured (so that it works in a cross-compiled firmware build too).

cmake_policy(PUSH)
cmake_policy(VERSION 3.20)

set_property(GLOBAL PROPERTY _TAGSMITH_MODULE_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(_tagsmith_executable out)
  if(TAGSMITH_EXECUTABLE)
    set(${out} "${TAGSMITH_EXECUTABLE}" PARENT_SCOPE)
    return()
  endif()
  if(Tagsmith_EXECUTABLE)
    set(${out} "${Tagsmith_EXECUTABLE}" PARENT_SCOPE)
    return()
  endif()
  get_property(module_dir GLOBAL PROPERTY _TAGSMITH_MODULE_DIR)
  get_filename_component(source_dir "${module_dir}/.." ABSOLUTE)
  if(NOT EXISTS "${source_dir}/src/main.cpp")
    message(FATAL_ERROR "tagsmith_add_pages: no Tagsmith to run; set TAGSMITH_EXECUTABLE")
  endif()
  get_property(host GLOBAL PROPERTY _TAGSMITH_HOST_EXECUTABLE)
  if(NOT host)
    set(host_dir "${CMAKE_BINARY_DIR}/_tagsmith_host")
    message(STATUS "Building Tagsmith for the build machine in ${host_dir}")
    # The project's toolchain may be the device's; Tagsmith runs here.
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env --unset=CMAKE_TOOLCHAIN_FILE --unset=CC --unset=CXX
              ${CMAKE_COMMAND} -S "${source_dir}" -B "${host_dir}" -G "${CMAKE_GENERATOR}"
              -DCMAKE_BUILD_TYPE=Release -DTAGSMITH_TESTS=OFF
      RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(rc EQUAL 0)
      execute_process(COMMAND ${CMAKE_COMMAND} --build "${host_dir}" --target tagsmith
                      RESULT_VARIABLE rc OUTPUT_VARIABLE err ERROR_VARIABLE err)
    endif()
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "tagsmith_add_pages: Tagsmith could not be built for the build machine:\n${err}")
    endif()
    set(host "${host_dir}/tagsmith")
    set_property(GLOBAL PROPERTY _TAGSMITH_HOST_EXECUTABLE "${host}")
  endif()
  set(${out} "${host}" PARENT_SCOPE)
endfunction()

function(tagsmith_add_pages)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;INPUT;WORKING_DIRECTORY" "SWITCHES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tagsmith_add_pages: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_TARGET OR NOT TARGET "${arg_TARGET}")
    message(FATAL_ERROR "tagsmith_add_pages: TARGET must name an existing target")
  endif()
  if(NOT arg_INPUT)
    message(FATAL_ERROR "tagsmith_add_pages: INPUT is missing")
  endif()
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}")
  if(arg_WORKING_DIRECTORY)
    get_filename_component(dir "${arg_WORKING_DIRECTORY}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  _tagsmith_executable(tool)

  execute_process(
    COMMAND "${tool}" --list-outputs --diagnostics=gnu ${arg_SWITCHES} "${arg_INPUT}"
    WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE listed ERROR_VARIABLE messages)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tagsmith_add_pages: Tagsmith cannot convert ${arg_INPUT} in ${dir}:\n${messages}")
  endif()
  string(REGEX REPLACE "\n$" "" listed "${listed}")
  string(REPLACE "\n" ";" listed "${listed}")
  set(outputs "")
  set(sources "")
  foreach(file IN LISTS listed)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${dir}")
    list(APPEND outputs "${file}")
    if(file MATCHES "\\.c$")
      list(APPEND sources "${file}")
    endif()
  endforeach()
  if(NOT outputs)
    message(FATAL_ERROR "tagsmith_add_pages: ${arg_INPUT} in ${dir} gives no files")
  endif()

  # What decides the names of the generated files.
  set(names_from "")
  if(EXISTS "${dir}/TsSetUp.txt")
    list(APPEND names_from "${dir}/TsSetUp.txt")
  endif()
  get_filename_component(input "${arg_INPUT}" ABSOLUTE BASE_DIR "${dir}")
  if(input MATCHES "\\.([Bb][Aa][Tt]|[Tt][Ss][Bb]|[Kk][Bb][Ff])$" AND EXISTS "${input}")
    list(APPEND names_from "${input}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${names_from})

  string(MD5 key "${dir}|${arg_INPUT}")
  string(SUBSTRING "${key}" 0 8 key)
  set(depfile "${CMAKE_CURRENT_BINARY_DIR}/tagsmith_${arg_TARGET}_${key}.d")
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND "${tool}" --depfile "${depfile}" --diagnostics=gnu ${arg_SWITCHES} "${arg_INPUT}"
    WORKING_DIRECTORY "${dir}"
    DEPFILE "${depfile}"
    DEPENDS "${tool}"
    COMMENT "Tagsmith: converting ${arg_INPUT}"
    VERBATIM)
  target_sources(${arg_TARGET} PRIVATE ${sources})
  # The server's header includes the generated WvUsrDct.h.
  target_include_directories(${arg_TARGET} PUBLIC "${dir}")
endfunction()

cmake_policy(POP)
