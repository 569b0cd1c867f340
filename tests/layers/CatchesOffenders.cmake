# The include check run over a small tree that breaks each rule once, beside files that
# keep them: it must fail, name every offending file and no other.
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/src -P ${CHECK}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE code)
string(REGEX REPLACE "\n +" " " report "${errors}")
if(code EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks every rule:\n${output}")
endif()
foreach(offender
    "engine/Reaches.cpp: #include <SDL.h>"
    "platform/common/Shared.cpp: #include <fontconfig/fontconfig.h>"
    "platform/sdl/Mixed.cpp: #include <Windows.h> [(]only the Windows backend"
    "platform/win32/Window.cpp: includes the Windows headers and also #include \"../Window.h\"")
  if(NOT report MATCHES "${offender}")
    message(FATAL_ERROR "the check did not report '${offender}':\n${errors}")
  endif()
endforeach()
foreach(keeper engine/Plain.cpp platform/win32/NativeDevice.cpp platform/sdl/Mixed.cpp:[^\n]*SDL.h)
  if(report MATCHES "${keeper}")
    message(FATAL_ERROR "the check reported '${keeper}', which keeps the rules:\n${errors}")
  endif()
endforeach()
