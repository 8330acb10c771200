# tq_add_module(<name> <sources>... [OUTPUT_DIRECTORY <dir>] [TARGET <target>])
#
# Builds the module library libtq-<name>.so (target tq-<name>) from its sources, linked with
# the module runtime and the object file library. Only tq_module_main is exported (define it
# with TQ_MODULE_MAIN). The library goes to the module directory ${TQ_MODULE_DIR}
# (<build>/modules), where tq finds it by default (<directory of tq>/../modules), unless
# OUTPUT_DIRECTORY names another one (test modules, which also give their own TARGET name).
set(TQ_MODULE_DIR ${CMAKE_BINARY_DIR}/modules CACHE INTERNAL "Directory of the module libraries")

function(tq_add_module name)
  cmake_parse_arguments(TQM "" "OUTPUT_DIRECTORY;TARGET" "" ${ARGN})
  if(NOT TQM_OUTPUT_DIRECTORY)
    set(TQM_OUTPUT_DIRECTORY ${TQ_MODULE_DIR})
  endif()
  if(NOT TQM_TARGET)
    set(TQM_TARGET tq-${name})
  endif()
  add_library(${TQM_TARGET} SHARED ${TQM_UNPARSED_ARGUMENTS})
  target_link_libraries(${TQM_TARGET} PRIVATE tqmodule objfile)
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
