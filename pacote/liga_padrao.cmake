# Makes the pristine default league the install ships: a fresh tree from gerar_dados in a folder of the build.
# cmake -DGERAR_DADOS=<generator> -DPASTA=<folder> [-DSEM_REGRAS=ON] -P liga_padrao.cmake
foreach(obrigatoria GERAR_DADOS PASTA)
  if(NOT DEFINED ${obrigatoria})
    message(FATAL_ERROR "liga_padrao.cmake: -D${obrigatoria}=... is missing")
  endif()
endforeach()

# Made from nothing each time: the generator never overwrites a file, so files of an
# older generator would otherwise stay.
file(REMOVE_RECURSE "${PASTA}")
file(MAKE_DIRECTORY "${PASTA}")
# The generator leaves the library's memory to the end of the process: no leak report.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND "${GERAR_DADOS}" WORKING_DIRECTORY "${PASTA}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT EXISTS "${PASTA}/data/config/lista.txt")
  message(FATAL_ERROR "liga_padrao.cmake: gerar_dados gave status ${status}: ${erros}")
endif()
# -DSEM_REGRAS=ON: the six files alone, the league as every stored league without a
# rules profile plays.
if(SEM_REGRAS)
  file(REMOVE "${PASTA}/data/config/regras.txt")
endif()
file(TOUCH "${PASTA}/.feita")
