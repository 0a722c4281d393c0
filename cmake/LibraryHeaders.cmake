# Every library compiles against a folder of its own in the build tree that holds links to just the
# headers it offers (a subfolder or single header of src/, under the same path). A library links the
# libraries below it and so sees their folders too; a header of a library above it is simply not
# there, and including one stops the build.
set(KILOSTAN_HEADER_ROOTS ${CMAKE_BINARY_DIR}/headers)

# kilostan_headers(target path...): paths relative to src/, folders or single headers.
function(kilostan_headers target)
  set(root ${KILOSTAN_HEADER_ROOTS}/${target})
  file(REMOVE_RECURSE ${root})
  foreach(path ${ARGN})
    set(source ${PROJECT_SOURCE_DIR}/src/${path})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "kilostan_headers(${target}): src/${path} does not exist")
    endif()
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
