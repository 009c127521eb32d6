# Builds the Debian package from a configured build and fails on any error or
# warning of lintian --pedantic. Run with -DCONFIG=<CPackConfig.cmake>
# -DOUT=<folder for the package> -DLINTIAN=<lintian>.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack -G DEB --config ${CONFIG} -B ${OUT}
                RESULT_VARIABLE status OUTPUT_VARIABLE cpack_output ERROR_VARIABLE cpack_output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${cpack_output}")
endif()
file(GLOB package ${OUT}/*.deb)
execute_process(COMMAND ${LINTIAN} --pedantic --display-info ${package}
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT status EQUAL 0 OR report MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian finds errors or warnings in ${package}")
endif()
