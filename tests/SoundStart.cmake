# Starts the sound RUNS times in a row, each in a fresh process, with an audio driver
# that cannot open: each start must say once that it plays without sound, succeed,
# and leave no memory error behind (the sanitizers abort, valgrind sets the code).
# -DVALGRIND=path runs each start under valgrind. It runs in WORK, which holds the game's
# data (RESOURCES) by a link.
set(message "Sound: no audio output device could be opened; playing without sound.")
set(command "${PROGRAM}")
if(DEFINED VALGRIND)
  set(command "${VALGRIND}" --quiet --error-exitcode=99 --leak-check=no "${PROGRAM}")
endif()
# The sound library is not built with the sanitizers, which therefore cannot see it
# touch a block it freed; filling freed blocks with a byte that no pointer holds makes
# such a touch crash at once instead of corrupting the heap now and then.
include(${CMAKE_CURRENT_LIST_DIR}/GameFolder.cmake)
game_folder("${WORK}" "${RESOURCES}")
set(fill "ASAN_OPTIONS=$ENV{ASAN_OPTIONS}:max_free_fill_size=1048576:free_fill_byte=190")
foreach(run RANGE 1 ${RUNS})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} ${fill} ${command}
    WORKING_DIRECTORY "${WORK}"
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE code TIMEOUT 120)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "start ${run}: exit code ${code}\n${errors}")
  endif()
  string(REGEX MATCHALL "playing without sound" said "${errors}")
  list(LENGTH said times)
  if(NOT times EQUAL 1)
    message(FATAL_ERROR "start ${run}: '${message}' said ${times} times, not once:\n${errors}")
  endif()
  if(errors MATCHES "AddressSanitizer|runtime error|Invalid (read|write)|invalid free")
    message(FATAL_ERROR "start ${run}: a memory error:\n${errors}")
  endif()
endforeach()
