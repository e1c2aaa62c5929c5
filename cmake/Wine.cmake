# The Windows build's programs run under Wine: tests, test discovery and every add_test that names a
# target go through `wine-run` in the build folder, which gives them a Wine prefix of the build
# tree's own (made here once, so that tests running at the same time never race to create it)
# unless WINEPREFIX names another.
find_program(QV_WINE64 NAMES wine64 PATHS /usr/lib/wine REQUIRED)
find_program(QV_WINESERVER NAMES wineserver PATHS /usr/lib/wine REQUIRED)
set(QV_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
set(QV_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
# No .NET or HTML engine installs are offered, no menu entries are made in the user's home, and
# Wine's own messages stay out of the tests' output. The host's OpenGL library, which Wine loads,
# reads its shader-cache switch from the host environment, never from the Windows one the program
# sets: it is set here, or Mesa keeps a cache under the user's home. The prefix's server is started
# apart from the program, its output nowhere: one that Wine starts for the program keeps the
# program's output open, and CTest would wait for that test until every other test under Wine ends.
# So do the session's own processes (its services, and its desktop once a program has a window),
# which the first program of a session starts with that program's standard error: a session the
# launcher starts (the server says 0 when it is new, 2 when one runs) is begun by a small window
# program with its output nowhere, the launchers taking turns at this (a lock on the prefix's folder,
# which the server started under it does not keep) so that no test program comes first. The server
# stays five seconds after its last program (Debian's launcher of it asks for none), so that the
# session begun outlasts the program that began it.
file(WRITE ${QV_WINE_RUN}.tmp "#!/bin/sh
export WINEPREFIX=\"\${WINEPREFIX:-${QV_WINE_PREFIX}}\" WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
export MESA_SHADER_CACHE_DISABLE=true MESA_GLSL_CACHE_DISABLE=true
flock -o \"\$(dirname \"\$WINEPREFIX\")\" sh -c \"'${QV_WINESERVER}' -p5 && '${QV_WINE64}' rundll32 user32.dll,GetDesktopWindow || true\" </dev/null >/dev/null 2>&1
exec '${QV_WINE64}' \"$@\"
")
file(COPY_FILE ${QV_WINE_RUN}.tmp ${QV_WINE_RUN} ONLY_IF_DIFFERENT)
file(CHMOD ${QV_WINE_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(NOT EXISTS ${QV_WINE_PREFIX}/system.reg)
  message(STATUS "Making the Wine prefix ${QV_WINE_PREFIX}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${QV_WINE_RUN} wineboot --init
                  RESULT_VARIABLE wine_rc OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${QV_WINE_PREFIX} ${QV_WINESERVER} -w)
  if(NOT wine_rc EQUAL 0)
    message(WARNING "wineboot ended with ${wine_rc}: the tests may not run under Wine")
  endif()
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${QV_WINE_RUN})
