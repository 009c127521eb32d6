# Fails when a shipped translation is not complete: an unfinished, vanished or
# obsolete entry, an empty translation, a text of the sources that the file
# does not have yet, or an entry the sources no longer have. lupdate, run on a
# copy of the file, adds the missing texts as unfinished and marks the gone ones.
# Usage: cmake -DLUPDATE=<lupdate> -DTS_DIR=<translations> -DSOURCES=<dir>,<dir>…
#              -DOPTIONS=<lupdate's options> -DWORK_DIR=<scratch dir> -P check_translations.cmake
file(GLOB ts_files ${TS_DIR}/*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no translation in ${TS_DIR}")
endif()
string(REPLACE "," ";" sources "${SOURCES}")
file(REMOVE_RECURSE ${WORK_DIR})
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/${name})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} ${sources} -ts ${copy} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "lupdate failed on ${name}")
  endif()
  file(READ ${copy} text)
  # one list item per message; semicolons of the text must not split it
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "<message" ";<message" messages "${text}")
  foreach(message IN LISTS messages)
    if(NOT message MATCHES "^<message")
      continue()
    endif()
    string(REGEX MATCH "<source>[^\n]*" source "${message}")
    if(message MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      message(SEND_ERROR "${name}: ${CMAKE_MATCH_1} ${source}")
    elseif(message MATCHES "<translation></translation>|<translation/>")
      message(SEND_ERROR "${name}: empty translation of ${source}")
    endif()
  endforeach()
endforeach()
