# The browser build: the game as a static site (index.html, aislerun.js, .wasm and
# .data) in ${PROJECT_BINARY_DIR}/site. scripts/build-web builds the libraries into
# GROCERUSH_WEB_PREFIX first.
set(GROCERUSH_WEB_PREFIX "" CACHE PATH "Where scripts/web-deps installed the libraries built for the browser")
if(NOT EXISTS "${GROCERUSH_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "GROCERUSH_WEB_PREFIX must name the libraries built by scripts/web-deps")
endif()

# The libraries under the names the native build's pkg-config gives them, so that the
# targets are described once. Fonts come from files the site ships, not fontconfig.
function(grocerush_web_library name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${GROCERUSH_WEB_PREFIX}/include/SDL2;${GROCERUSH_WEB_PREFIX}/include"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
set(lib ${GROCERUSH_WEB_PREFIX}/lib)
grocerush_web_library(SDL2 ${lib}/libSDL2.a)
grocerush_web_library(SDL2_IMAGE ${lib}/libSDL2_image.a ${lib}/libpng.a ${lib}/libz.a ${lib}/libSDL2.a)
grocerush_web_library(SDL2_TTF ${lib}/libSDL2_ttf.a ${lib}/libharfbuzz.a ${lib}/libfreetype.a ${lib}/libz.a ${lib}/libSDL2.a)
grocerush_web_library(FAUDIO ${lib}/libFAudio.a ${lib}/libSDL2.a)
grocerush_web_library(FONTCONFIG)

# The game catches its own errors, which takes exceptions that really unwind. Its
# classes hide their bases' overloads on purpose (clang says so; gcc does not).
add_compile_options(-fexceptions -Wno-overloaded-virtual)
add_link_options(-fexceptions)

# The page's files: the data folder is /grocerush in the page's file system, with the
# fonts in its resources/fonts.
set(GROCERUSH_INSTALLED_DATA_DIR /grocerush)
add_subdirectory(src)

# One program serves the page: the game, and the replay runner when the page asks
# for a script to be played (its state lines are what the tests compare).
set_target_properties(aislerun42 aislerun-replay PROPERTIES EXCLUDE_FROM_ALL ON)
target_link_libraries(aislerun PRIVATE grocerush_replay)

include(cmake/fonts.cmake)
# Faces nobody has are drawn in DejaVu Sans, as fontconfig's defaults do on Linux.
list(APPEND GROCERUSH_FONT_FILES /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(site ${PROJECT_BINARY_DIR}/site)
set(fonts ${PROJECT_BINARY_DIR}/web-fonts)
file(MAKE_DIRECTORY ${site} ${fonts})
file(COPY ${GROCERUSH_FONT_FILES} DESTINATION ${fonts})

set(data ${PROJECT_SOURCE_DIR}/resources)
file(WRITE ${PROJECT_BINARY_DIR}/library-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set_target_properties(aislerun PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${site})
target_link_options(aislerun PRIVATE
  # The loop hands the page its turn after every frame (and while it sleeps).
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sINVOKE_RUN=0
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=[callMain,FS,IDBFS,UTF8ToString]"
  # SDL's sound code calls these without asking for them (from a file: the names
  # begin with a dollar sign, which no quoting carries through to the shell intact).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_BINARY_DIR}/library-functions.json
  "SHELL:--preload-file ${data}/images@/grocerush/resources/images"
  "SHELL:--preload-file '${data}/audio/win@/grocerush/resources/audio/win'"
  "SHELL:--preload-file ${fonts}@/grocerush/resources/fonts")
set_property(TARGET aislerun APPEND PROPERTY LINK_DEPENDS ${GROCERUSH_FONT_FILES})

# The page around the program.
file(GLOB page_files ${PROJECT_SOURCE_DIR}/web/site/*)
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${site}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${data}/icons/128.png ${site}/icon.png
  DEPENDS ${page_files}
  COMMENT "The page around the game")
