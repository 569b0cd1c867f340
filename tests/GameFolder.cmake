# game_folder(DIR RESOURCES): DIR made afresh and empty but for the game's data (the
# folder RESOURCES) linked in as resources/. A test starts a game program there, which
# finds its pictures and sounds and keeps whatever it writes (scores, screenshots) there.
function(game_folder dir resources)
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(CREATE_LINK "${resources}" "${dir}/resources" SYMBOLIC)
endfunction()
