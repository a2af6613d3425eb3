# Makes the manual page partida.6.gz from the built program's usage text (`partida --help`).
# cmake -DPARTIDA=<program> -DVERSAO=<version> -DSAIDA=<folder> -P manual.cmake
cmake_minimum_required(VERSION 3.18)
foreach(obrigatoria PARTIDA VERSAO SAIDA)
  if(NOT DEFINED ${obrigatoria})
    message(FATAL_ERROR "manual.cmake: -D${obrigatoria}=... is missing")
  endif()
endforeach()

execute_process(COMMAND "${PARTIDA}" --help
  RESULT_VARIABLE status OUTPUT_VARIABLE uso ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR uso STREQUAL "")
  message(FATAL_ERROR "manual.cmake: '${PARTIDA} --help' gave status ${status}: ${erros}")
endif()

# Text to roff: backslashes and hyphens kept literal (options must stay copyable), and a
# line that starts with a period or an apostrophe is not taken for a request.
function(para_roff texto saida)
  string(REPLACE "\\" "\\e" texto "${texto}")
  string(REPLACE "-" "\\-" texto "${texto}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" texto "${texto}")
  set(${saida} "${texto}" PARENT_SCOPE)
endfunction()

# The usage text in its parts, in the order it has them: the leading "usage: partida ..."
# line (and any "       partida ..." under it) is the synopsis; then the description, up
# to the first option line ("  -..."); the options; the keys, from "Keys:"; the exit
# statuses, from "Exit status:". Each part is kept as laid out.
# Walked line by line without CMake lists, whose ';' and '[' would split or join lines.
string(STRIP "${uso}" resto)
string(APPEND resto "\n")
set(sinopse "")
set(descricao "")
set(opcoes "")
set(teclas "")
set(estados "")
set(parte sinopse)
while(NOT resto STREQUAL "")
  string(FIND "${resto}" "\n" fim)
  string(SUBSTRING "${resto}" 0 ${fim} linha)
  math(EXPR fim "${fim} + 1")
  string(SUBSTRING "${resto}" ${fim} -1 resto)
  if(parte STREQUAL "sinopse" AND linha MATCHES "^(usage:)? +partida( (.*))?$")
    para_roff("${CMAKE_MATCH_3}" argumentos)
    string(APPEND sinopse ".B partida\n${argumentos}\n.br\n")
    continue()
  endif()
  # A synopsis line too long for one line goes on, indented, under it.
  if(parte STREQUAL "sinopse" AND NOT sinopse STREQUAL "" AND linha MATCHES "^ +(\\[.*)$")
    para_roff("${CMAKE_MATCH_1}" argumentos)
    string(APPEND sinopse "${argumentos}\n.br\n")
    continue()
  endif()
  if(parte STREQUAL "sinopse")
    set(parte descricao)
  endif()
  if(parte STREQUAL "descricao" AND linha MATCHES "^  -")
    set(parte opcoes)
  elseif(linha MATCHES "^Keys:")
    set(parte teclas)
  elseif(linha MATCHES "^Exit status:")
    set(parte estados)
  endif()
  para_roff("${linha}" linha)
  string(APPEND ${parte} "${linha}\n")
endwhile()
foreach(obrigatoria descricao opcoes teclas estados)
  if(${obrigatoria} STREQUAL "")
    message(FATAL_ERROR "manual.cmake: the usage text has no ${obrigatoria} part: ${uso}")
  endif()
endforeach()
if(sinopse STREQUAL "")
  message(FATAL_ERROR "manual.cmake: the usage text does not start with 'usage: partida': ${uso}")
endif()

# The page's date: SOURCE_DATE_EPOCH when set (string(TIMESTAMP) reads it), so builds repeat.
string(TIMESTAMP data "%Y-%m-%d" UTC)

file(WRITE "${SAIDA}/partida.6" ".\\\" partida(6): made at build time from `partida --help`.
.TH PARTIDA 6 \"${data}\" \"partida ${VERSAO}\" \"Games\"
.nh
.SH NAME
partida \\- plays the day's match of a football league
.SH SYNOPSIS
${sinopse}.SH DESCRIPTION
.nf
${descricao}.fi
.SH OPTIONS
.nf
${opcoes}.fi
.SH KEYS
.nf
${teclas}.fi
.SH EXIT STATUS
.nf
${estados}.fi
.SH FILES
.TP
.I data/
The league read from the working directory: data/config/*.txt, data/texturas/ and data/sons/.
.TP
.IR PREFIX /share/partida/data/
The default league, read when the working directory has no data/ folder.
PREFIX is the folder above the program's games/:
.I /usr
for the Debian package,
.I /usr/local
by default for \\fBmake install\\fR.
.SH SEE ALSO
.BR xmessage (1),
which shows the program's message boxes.
.IR PREFIX /share/doc/partida/liga.md
describes the league's files field by field,
.IR PREFIX /share/doc/partida/resultado.md
the result line, and
.IR PREFIX /share/doc/partida/temporada.md
seasons and projections.
.PP
The same engine as a library for a game to link, libpartida:
the header
.IR PREFIX /include/partida.h,
.BR pkg\\-config (1)'s
.B partida
module
.RI ( PREFIX /lib/ <multiarch> /pkgconfig/partida.pc),
CMake's
.BR find_package(partida) ,
and the Python module
.RB ( \"import partida\" ).
.IR PREFIX /share/doc/libpartida\\-dev/biblioteca.md
describes them.
")

# -n leaves the name and time out of the header, so the same page gives the same bytes.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND "${GZIP}" -9 -n -c "${SAIDA}/partida.6"
  OUTPUT_FILE "${SAIDA}/partida.6.gz" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "manual.cmake: gzip gave status ${status}")
endif()
