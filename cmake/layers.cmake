# The game's layers, lowest first: model, assets, rules, physics, ui; the
# renderer reads the core beside ui, the platform serves the renderer's text
# and the sound's interfaces, and app, the program's side, sees them all.
#
# Sources stay where they are, but a layer's library does not take the whole
# tree as its include path. It takes a folder of its own in the build tree
# that holds links to the source folders it may include and to no others, so
# an #include of a higher layer finds no file and the build fails.
# A single header may be named instead of a folder ("ui/key_codes.h": the
# platform maps keys to the game's codes without seeing the game).
# tests/layering/check_includes.sh says the same by reading the #include lines.
function(quorvil_layer_includes target)
  set(dir ${PROJECT_BINARY_DIR}/layers/${target})
  # Made anew at every configure, so a folder taken off the list is gone.
  # REMOVE_RECURSE deletes links, never what they point to.
  file(REMOVE_RECURSE ${dir})
  foreach(entry IN LISTS ARGN)
    get_filename_component(parent ${dir}/${entry} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${entry} ${dir}/${entry} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${dir})
endfunction()
