# tq_add_module(<name> <sources>... [LIBRARY <sources>...] [OUTPUT_DIRECTORY <dir>] [TARGET <target>])
#
# Builds the module library libtq-<name>.so (target tq-<name>) from its sources, linked with
# the module runtime and the object file library. Only tq_module_main is exported (define it
# with TQ_MODULE_MAIN). The library goes to the module directory ${TQ_MODULE_DIR}
# (<build>/modules), where tq finds it by default (<directory of tq>/../modules), unless
# OUTPUT_DIRECTORY names another one (test modules, which also give their own TARGET name).
#
# With LIBRARY, those sources become the static library tq<name> (the module's code behind
# its entry, which the module's tests and benchmarks link as well), and the module library
# is its entry linked with it: one call builds both.
#
# A module's headers are included as "<name>/file.h" by its own code and by what links its
# static library, and by nothing else: each module gets an include directory that holds only
# itself (<build>/module-include/<target>/<name> -> the module's source directory).
set(TQ_MODULE_DIR ${CMAKE_BINARY_DIR}/modules CACHE INTERNAL "Directory of the module libraries")

# The include directory that shows only the module in the current source directory.
function(tq_module_include_dir target name out)
  set(dir ${CMAKE_BINARY_DIR}/module-include/${target})
  if(NOT EXISTS ${dir}/${name})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${dir}/${name} SYMBOLIC)
  endif()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

function(tq_add_module name)
  cmake_parse_arguments(TQM "" "OUTPUT_DIRECTORY;TARGET" "LIBRARY" ${ARGN})
  if(NOT TQM_OUTPUT_DIRECTORY)
    set(TQM_OUTPUT_DIRECTORY ${TQ_MODULE_DIR})
  endif()
  if(NOT TQM_TARGET)
    set(TQM_TARGET tq-${name})
  endif()
  tq_module_include_dir(${TQM_TARGET} ${name} include_dir)
  if(TQM_LIBRARY)
    add_library(tq${name} STATIC ${TQM_LIBRARY})
    target_include_directories(tq${name} PUBLIC ${include_dir})
    target_link_libraries(tq${name} PUBLIC tqmodule objfile)
    set_target_properties(tq${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
      POSITION_INDEPENDENT_CODE ON)
  endif()
  add_library(${TQM_TARGET} SHARED ${TQM_UNPARSED_ARGUMENTS})
  target_include_directories(${TQM_TARGET} PRIVATE ${include_dir})
  target_link_libraries(${TQM_TARGET} PRIVATE tqmodule objfile)
  if(TQM_LIBRARY)
    target_link_libraries(${TQM_TARGET} PRIVATE tq${name})
  endif()
  set_target_properties(${TQM_TARGET} PROPERTIES
    PREFIX "lib"
    OUTPUT_NAME "tq-${name}"
    LIBRARY_OUTPUT_DIRECTORY ${TQM_OUTPUT_DIRECTORY}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  if(TQM_OUTPUT_DIRECTORY STREQUAL TQ_MODULE_DIR)
    install(TARGETS ${TQM_TARGET} LIBRARY DESTINATION ${TQ_INSTALL_MODULE_DIR})
  endif()
endfunction()
