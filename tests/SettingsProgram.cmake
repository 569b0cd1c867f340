# The real game's settings file: a first start writes it with every default and its
# comments; a second start, after the player edited it, plays with the edited values,
# reports the one bad line, and leaves the file exactly as the player wrote it.
include(${CMAKE_CURRENT_LIST_DIR}/GameFolder.cmake)
game_folder("${WORK}" "${RESOURCES}")
set(ENV{XDG_CONFIG_HOME} "${WORK}/config")
set(settings "${WORK}/config/grocerush/settings.cfg")

function(play script out err)
  file(WRITE "${WORK}/run.script" "${script}")
  execute_process(COMMAND "${RUNNER}" --settings run.script WORKING_DIRECTORY "${WORK}"
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE code TIMEOUT 300)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "exit code ${code}\n${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
  set(${err} "${errors}" PARENT_SCOPE)
endfunction()

function(expect text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: no '${pattern}' in\n${text}")
  endif()
endfunction()

# The game itself reads its settings before anything else: even a start that finds no
# display leaves the player the file.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=no-such-driver "${GAME}" WORKING_DIRECTORY "${WORK}"
  OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE code TIMEOUT 60)
if(NOT EXISTS "${settings}")
  message(FATAL_ERROR "the game (exit code ${code}) wrote no settings file at ${settings}")
endif()
file(READ "${settings}" written)
file(REMOVE "${settings}")

# First start: the file appears, commented, with the defaults; P pauses as Home does.
play("run 10\npress P\nrun 1\nsettings\nstate\n" output errors)
if(NOT EXISTS "${settings}")
  message(FATAL_ERROR "no settings file was written at ${settings}")
endif()
file(READ "${settings}" writtenByReplay)
if(NOT writtenByReplay STREQUAL written)
  message(FATAL_ERROR "the game and the replay runner write different default files")
endif()
foreach(line "full_screen = no" "vsync = no" "music_volume = 100" "effects_volume = 100" "key_drive_up = Up"
             "key_choose = Enter" "key_pause = Home, P" "key_console = Backquote" "stick_dead_zone = 24")
  expect("${written}" "\n${line}\n" "the default file")
endforeach()
expect("${written}" "^# " "the default file starts with a comment")
if(errors MATCHES "Settings:")
  message(FATAL_ERROR "a first start reports nothing about its settings, but said:\n${errors}")
endif()
expect("${output}" "\"musicVolume\":100,\"effectsVolume\":100" "the first start")
expect("${output}" "\"fullScreenNow\":false" "the first start")
expect("${output}" "\"paused\":true" "P pauses by default")

# Second start, with the player's own values and one line the game cannot use.
set(edited "# mine\nfull_screen = yes\nmusic_volume = 30\neffects_volume = 70\nvolume = 3\nkey_pause = Q\nstick_dead_zone = 10\n")
file(WRITE "${settings}" "${edited}")
play("run 10\npress P\nrun 1\nstate\npress Q\nrun 1\nsettings\nstate\n" output errors)
expect("${output}" "\"fullScreen\":true,\"fullScreenNow\":true,\"vsync\":false,\"musicVolume\":30,\"effectsVolume\":70,\"stickDeadZone\":10"
       "the edited values")
expect("${output}" "\"key_pause\":\\[\"Q\"\\]" "the edited pause key")
expect("${output}" "^[^\n]*\"paused\":false[^\n]*\n[^\n]*\n[^\n]*\"paused\":true" "P no longer pauses; Q does")
expect("${errors}" "settings.cfg: line 5: there is no setting called 'volume'; ignored" "the bad line is reported")
string(REGEX MATCHALL "line [0-9]+" reported "${errors}")
list(LENGTH reported count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "one bad line, reported once; got:\n${errors}")
endif()
file(READ "${settings}" after)
if(NOT after STREQUAL edited)
  message(FATAL_ERROR "the player's file was rewritten:\n${after}")
endif()

# A settings file that cannot be read: the game still starts, with the defaults.
file(REMOVE "${settings}")
file(MAKE_DIRECTORY "${settings}")
play("run 2\nsettings\n" output errors)
expect("${errors}" "cannot be read; playing with the defaults" "an unreadable file")
expect("${output}" "\"musicVolume\":100" "an unreadable file")
