# Everything that must sit beside the client binary is produced or copied into
# HOME_PROGRAM_DIR by targets that the umbrella target `program_folder` depends on.
add_custom_target(program_folder ALL)

# home_copy_to_program_folder(<target-name> SOURCES <files...> DESTINATION <sub-dir or .>)
# Copies files into the program folder whenever they change.
function(home_copy_to_program_folder name)
  cmake_parse_arguments(ARG "" "DESTINATION" "SOURCES" ${ARGN})
  set(outputs)
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(fname ${src} NAME)
    set(out ${HOME_PROGRAM_DIR}/${ARG_DESTINATION}/${fname})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${HOME_PROGRAM_DIR}/${ARG_DESTINATION}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
      DEPENDS ${src} VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${name} DEPENDS ${outputs})
  add_dependencies(program_folder ${name})
endfunction()
