# Writes every picture of one art generator into a fresh folder, once for the whole
# suite: the art tests (one process per case) read them there instead of each drawing
# them all again.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${GENERATOR}" "${OUT}" OUTPUT_QUIET RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} ended with ${code}")
endif()
