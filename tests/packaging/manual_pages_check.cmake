# Installs a configured build into OUT and checks the manual pages there: in
# English, Polish and Ukrainian, each made from the program's help in its own
# language, with the synopsis help2man finds only when it knows the usage line.
# Run with -DBUILD=<build folder> -DOUT=<folder> -DGZIP=<gzip>.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT}/usr
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE install_error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the install failed:\n${install_error}")
endif()

# check_page(<page under share/man> <pieces it must hold>...)
function(check_page page)
  set(path ${OUT}/usr/share/man/${page})
  if(NOT EXISTS ${path})
    message(SEND_ERROR "${page} is not installed")
    return()
  endif()
  execute_process(COMMAND ${GZIP} -dc ${path} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${page} is not a gzip file")
    return()
  endif()
  foreach(piece IN LISTS ARGN)
    string(FIND "${text}" "${piece}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${page} lacks \"${piece}\":\n${text}")
    endif()
  endforeach()
  # the program's path in the build folder stays out of the page
  string(FIND "${text}" "${BUILD}" at)
  if(NOT at EQUAL -1)
    message(SEND_ERROR "${page} names the build folder")
  endif()
endfunction()

check_page(man1/merenka-w-gazach.1.gz
           ".SH NAME\nmerenka-w-gazach \\- two gases"
           ".SH SYNOPSIS\n.B merenka-w-gazach\n"
           ".SH DESCRIPTION\nMerenka w gazach: two gases diffusing"
           "Seed the random number generator with N"
           ".SH KEYBOARD" ".SH \"EXIT STATUS\"")
check_page(pl/man1/merenka-w-gazach.1.gz
           "\"Polecenia użytkownika\""
           ".SH NAZWA\nmerenka-w-gazach \\- dwa gazy przenikające się"
           ".SH SKŁADNIA\n.B merenka-w-gazach\n"
           ".SH OPIS\nMerenka w gazach: dwa gazy przenikające się"
           ".SH OPCJE" "Zasiewa generator liczb losowych liczbą N"
           ".SH KLAWIATURA" ".SH \"KOD ZAKOŃCZENIA\"" ".SH ŚRODOWISKO")
check_page(uk/man1/merenka-w-gazach.1.gz
           ".SH НАЗВА\nmerenka-w-gazach \\- два гази, що проникають"
           ".SH \"КОРОТКИЙ ОПИС\"\n.B merenka-w-gazach\n"
           ".SH ОПИС\nMerenka w gazach: два гази"
           "Задає зерно N генератора випадкових чисел" "\-\-language"
           ".SH КЛАВІАТУРА" ".SH \"КОД ЗАВЕРШЕННЯ\"" ".SH СЕРЕДОВИЩЕ")
