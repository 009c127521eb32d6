# Runs the artwork generator into OUT and compares every picture it writes with
# the one committed under SOURCE. Run with -DGENERATOR= -DSOURCE= -DOUT=.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generator failed")
endif()
file(GLOB_RECURSE made RELATIVE ${OUT} ${OUT}/*)
if(NOT made)
  message(FATAL_ERROR "the generator wrote nothing")
endif()
foreach(picture IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${picture} ${SOURCE}/${picture}
                  RESULT_VARIABLE differs)
  if(differs)
    message(SEND_ERROR "${picture} differs from what tools/artwork makes now")
  endif()
endforeach()
message("compared: ${made}")
