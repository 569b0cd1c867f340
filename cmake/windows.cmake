# The Windows build: both programs and the replay runner, importing only system DLLs.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601)
add_link_options(-static-libgcc -static-libstdc++ -static)
add_subdirectory(src)

# The fonts the game's faces are mapped to, beside the programs as in the players' zip.
include(cmake/fonts.cmake)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
file(COPY ${GROCERUSH_FONT_FILES} DESTINATION ${PROJECT_BINARY_DIR}/fonts)

# The file services checked on a Windows file system (tests/windows/wine-test.sh).
add_executable(files-check tests/windows/FilesCheck.cpp)
target_link_libraries(files-check PRIVATE grocerush_platform)
set_target_properties(files-check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The games are window programs (no console opens beside them); the replay runner and
# the checks write to standard output and stay console programs.
set_target_properties(aislerun aislerun42 PROPERTIES WIN32_EXECUTABLE ON)

# Each carries the game's icon (drawn by tools/art/screens) and its version details.
enable_language(RC)
set(GROCERUSH_ICO ${PROJECT_SOURCE_DIR}/resources/icons/grocerush.ico)
foreach(GROCERUSH_PROGRAM aislerun aislerun42)
  configure_file(packaging/windows/grocerush.rc.in ${PROJECT_BINARY_DIR}/${GROCERUSH_PROGRAM}.rc @ONLY)
  target_sources(${GROCERUSH_PROGRAM} PRIVATE ${PROJECT_BINARY_DIR}/${GROCERUSH_PROGRAM}.rc)
endforeach()
