# Installs the build at BUILD into WORK/stage (DESTDIR, prefix /opt/groundworks),
# moves the prefix to WORK/moved, and runs the moved program from WORK/elsewhere
# with no display and a home of its own.
#   -DBUILD=<build folder> -DWORK=<scratch folder> -DVERSION=<project version>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere ${WORK}/home)

execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK}/stage
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /opt/groundworks
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${out}${err}")
endif()

# Everything a desktop and a package need is in the tree.
set(staged ${WORK}/stage/opt/groundworks)
foreach(file bin/groundworks share/groundworks/content/game.json
             share/groundworks/scenarios/excavator_road_of_level_1.json
             share/groundworks/fonts/DejaVuSans.ttf share/groundworks/fonts/DejaVuSans-Bold.ttf
             share/applications/com.example.Groundworks.desktop
             share/icons/hicolor/scalable/apps/com.example.Groundworks.svg
             share/metainfo/com.example.Groundworks.metainfo.xml share/man/man6/groundworks.6)
  if(NOT EXISTS ${staged}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Relocated: the program may only find its files from where it now is.
file(RENAME ${staged} ${WORK}/moved)
set(gw ${WORK}/moved/bin/groundworks)
set(env ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY HOME=${WORK}/home
        XDG_CONFIG_HOME=${WORK}/home/config XDG_STATE_HOME=${WORK}/home/state)

function(run expected_code out_var)
  execute_process(COMMAND ${env} ${gw} ${ARGN} WORKING_DIRECTORY ${WORK}/elsewhere
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "groundworks ${ARGN}: exit ${code}, expected ${expected_code}:\n${out}${err}")
  endif()
  set(${out_var} "${out}${err}" PARENT_SCOPE)
endfunction()

run(0 version --version)
if(NOT version STREQUAL "groundworks ${VERSION}\n")
  message(FATAL_ERROR "--version said \"${version}\"")
endif()
# `check` with no folder reads the installed content: a broken scene put
# there is found, and gone again it passes.
set(broken ${WORK}/moved/share/groundworks/content/scenes/zz_installed_broken.json)
file(WRITE ${broken} "{ not json")
run(1 checked check)
string(FIND "${checked}" "zz_installed_broken.json" at)
if(at EQUAL -1)
  message(FATAL_ERROR "check did not read the installed content:\n${checked}")
endif()
file(REMOVE ${broken})
run(0 checked check)
run(0 demo)
foreach(seen "== SplashScene ==" "== mainMenu ==" "== Gameplay ==" "Sand pit:" "Meter: 35%" "Meter: 100%"
             "Level complete!" "unlocked: level 3 of mode 1" "Scrap yard:")
  string(FIND "${demo}" "${seen}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the demo did not show \"${seen}\":\n${demo}")
  endif()
endforeach()
if(NOT EXISTS ${WORK}/home/state/groundworks/groundworks.log)
  message(FATAL_ERROR "no log file in $XDG_STATE_HOME/groundworks/")
endif()
message(STATUS "${demo}")
