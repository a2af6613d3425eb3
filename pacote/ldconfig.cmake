# After libpartida is installed: the dynamic linker's cache refreshed, where that is what
# makes the library found. Included by the install script with PARTIDA_LIBDIR set.
#
# ldconfig runs only when the files were installed for real (no DESTDIR: a staged tree is
# for a package, whose own trigger runs it on the machine it is installed on), into a folder
# the linker searches (one of ld.so.conf's, as ldconfig itself lists them: /usr/local's,
# /usr's; not $HOME/opt's, which no cache entry would serve), and as root, who alone may
# write the cache. Otherwise it says what a program built on the library needs.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
if(IS_ABSOLUTE "${PARTIDA_LIBDIR}")
  set(pasta "${PARTIDA_LIBDIR}")
else()
  set(pasta "${CMAKE_INSTALL_PREFIX}/${PARTIDA_LIBDIR}")
endif()
file(REAL_PATH "${pasta}" pasta)
# PATH first: sbin is not on every user's PATH.
find_program(PARTIDA_LDCONFIG ldconfig PATHS /sbin /usr/sbin NO_CACHE)
if(NOT PARTIDA_LDCONFIG)
  return()
endif()

# The folders it searches, one "folder: (from ...)" line each; -N -X: nothing written.
execute_process(COMMAND "${PARTIDA_LDCONFIG}" -v -N -X OUTPUT_VARIABLE lista ERROR_QUIET)
string(REGEX MATCHALL "(^|\n)/[^\n:]*:" linhas "${lista}")
set(buscada FALSE)
foreach(linha IN LISTS linhas)
  string(REGEX REPLACE "^\n?(.*):$" "\\1" buscada_por_ele "${linha}")
  # The same folder may be listed by another of its names (/lib for /usr/lib).
  file(REAL_PATH "${buscada_por_ele}" buscada_por_ele)
  if(buscada_por_ele STREQUAL pasta)
    set(buscada TRUE)
  endif()
endforeach()

if(NOT buscada)
  message(STATUS "${pasta} is not among the dynamic linker's folders: a program built on libpartida "
                 "runs with LD_LIBRARY_PATH=${pasta} (or is linked with -Wl,-rpath,${pasta}); "
                 "the Python module finds the library without it")
  return()
endif()
execute_process(COMMAND id -u OUTPUT_VARIABLE usuario OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT usuario STREQUAL "0")
  message(STATUS "Run ldconfig as root: the dynamic linker finds libpartida.so.2 in ${pasta} once its cache is refreshed")
  return()
endif()
message(STATUS "Refreshing the dynamic linker's cache: ldconfig")
execute_process(COMMAND "${PARTIDA_LDCONFIG}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(WARNING "ldconfig gave status ${status}: run it again for libpartida.so.2 in ${pasta} to be found")
endif()
