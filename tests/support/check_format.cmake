# Fails when a C++ file under ROOT's src, tests, bench or tools departs from
# ROOT/.clang-format. The files are listed when the test runs, so new ones count.
file(GLOB_RECURSE sources
     "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp"
     "${ROOT}/bench/*.h" "${ROOT}/bench/*.cpp" "${ROOT}/tools/*.h" "${ROOT}/tools/*.cpp")
if(NOT sources)
  message(FATAL_ERROR "no sources found under ${ROOT}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror --style=file ${sources}
                WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "clang-format would change the files above; run clang-format -i on them")
endif()
list(LENGTH sources count)
message(STATUS "checked ${count} files: formatted")
