# The game's layers are written once, in cmake/layers.txt: one line a
# library, with the folders and single headers it may include.
#
# Sources stay where they are, but a layer's library does not take the whole
# tree as its include path. It takes a folder of its own in the build tree
# that holds links to what its line names and to nothing else, so an
# #include of a higher layer finds no file and the build fails. A library
# also sees what the libraries it links see, all of them lower layers; the
# check holds each library to its own line.
#
# tests/layering/check_includes.sh reads the same table, with the list of
# each library's sources written here.
set(QUORVIL_LAYER_TABLE ${PROJECT_SOURCE_DIR}/cmake/layers.txt)
set(QUORVIL_LAYER_SOURCES ${PROJECT_BINARY_DIR}/layer_sources.txt)
# An edited table reconfigures the build.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVIL_LAYER_TABLE})

# The include folder of one library: links to each entry of its line.
function(quorvil_layer_includes target)
  set(dir ${PROJECT_BINARY_DIR}/layers/${target})
  foreach(entry IN LISTS ARGN)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${entry})
      message(FATAL_ERROR "cmake/layers.txt: ${target} may include ${entry}, which does not exist")
    endif()
    get_filename_component(parent ${dir}/${entry} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${entry} ${dir}/${entry} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${dir})
endfunction()

# Called once every library is defined. A line whose library this build
# leaves out (quorvil_snapshot without the tools) or that names a folder of
# headers gets no include folder; the check, which runs with the tests and so
# with every library, fails on a line that names no library.
function(quorvil_apply_layer_table)
  # Made anew at every configure, so an entry taken off the table is gone.
  # REMOVE_RECURSE deletes links, never what they point to.
  file(REMOVE_RECURSE ${PROJECT_BINARY_DIR}/layers)
  file(STRINGS ${QUORVIL_LAYER_TABLE} lines)
  set(listing "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(REGEX MATCHALL "[^ \t]+" words "${line}")
    list(POP_FRONT words target)
    if(NOT target OR NOT TARGET ${target})
      continue()
    endif()
    quorvil_layer_includes(${target} ${words})
    # Its sources in the source tree, relative to it: generated ones are the
    # business of the tool that writes them.
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} NORMALIZE generated)
      if(NOT generated)
        file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
        string(APPEND listing "${target} ${source}\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE ${QUORVIL_LAYER_SOURCES} "${listing}")
endfunction()
