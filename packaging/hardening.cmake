# Debian's hardening for the program a package installs: fortified libc calls,
# a strong stack protector, relocations made read-only and bound at start, PIE.
# The sanitizer build goes without: its own checks clash with fortified calls. So does the
# page: WebAssembly has no stack to smash nor relocations to protect.
if(NOT MERENKA_SANITIZE AND NOT EMSCRIPTEN)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  # fortification needs the optimiser, which a Debug build leaves off
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_compile_options(-fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
