# Fails when a file under src/ includes a system header outside the backend that owns it:
# - SDL, SDL_image, SDL_ttf, fontconfig and FAudio belong to src/platform/sdl alone;
# - the Windows headers belong to the Windows backend's native files: files under
#   src/platform/win32 that include nothing of ours but the Native*.h declarations, the
#   plain file services (Files.h, DataFolder.h, common/FileReading.h), the command line
#   and environment (Environment.h) and the requests to stop (StopRequests.h), which
#   share no names with the system's headers. Everything else in that backend is written
#   against the game's own stand-ins for those names (RECT, MSG, HWND...), and the two sets must never meet.
file(GLOB_RECURSE sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.hpp" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.cc")
set(sdl_header "[<\"/](sdl[a-z0-9_]*|fontconfig/[a-z]+|faudio[a-z]*|fact[a-z0-9]*|f3daudio|fapo[a-z]*)\\.h[>\"]")
set(windows_header "<(windows|winbase|winuser|wingdi|winnt|windef|d3d9[a-z]*|d3dx9[a-z]*|xinput|xact3[a-z]*|x3daudio|xaudio2|mmsystem|mmdeviceapi|objbase|combaseapi|unknwn|ole2|shlobj|shellapi|shlwapi|commctrl)\\.h>")
set(native_companion "\"([a-z0-9_./]*/)?(native[a-z0-9_]*|files|datafolder|filereading|environment|stoprequests)\\.h\"")
set(offenders "")
foreach(file ${sources})
  file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(windows_lines "")
  set(own_lines "")
  foreach(line ${lines})
    # Windows file names are not case-sensitive, and the system's headers are spelt both
    # ways. They come in angle brackets: our own stand-ins ("platform/XInput.h") share names.
    string(TOLOWER "${line}" lower)
    if(lower MATCHES "${sdl_header}" AND NOT relative MATCHES "^platform/sdl/")
      list(APPEND offenders "${relative}: ${line} (only src/platform/sdl may use SDL, fontconfig or FAudio)")
    endif()
    if(lower MATCHES "${windows_header}")
      list(APPEND windows_lines "${line}")
    elseif(lower MATCHES "#[ \t]*include[ \t]*\"" AND NOT lower MATCHES "${native_companion}")
      list(APPEND own_lines "${line}")
    endif()
  endforeach()
  if(windows_lines AND NOT relative MATCHES "^platform/win32/")
    list(JOIN windows_lines ", " what)
    list(APPEND offenders "${relative}: ${what} (only the Windows backend, src/platform/win32, may use the Windows headers)")
  elseif(windows_lines AND own_lines)
    list(JOIN own_lines ", " what)
    list(APPEND offenders "${relative}: includes the Windows headers and also ${what} (a native file includes only Native*.h, Files.h, DataFolder.h, FileReading.h, Environment.h and StopRequests.h of ours)")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "System headers outside the backend that owns them:\n${report}")
endif()
message(STATUS "SDL, fontconfig and FAudio only in src/platform/sdl; the Windows headers only in the Windows backend's native files.")
