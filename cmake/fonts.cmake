# The fonts the game's faces are mapped to (resources/fonts/fonts.conf on Linux), from
# Debian's font packages; the builds that carry their own fonts (Windows, the browser)
# ship these files.
set(GROCERUSH_FONT_FILES
  /usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/opentype/allerta/allerta_stencil.otf
  /usr/share/fonts/truetype/dseg/DSEG14Classic-Regular.ttf
  /usr/share/fonts/truetype/dseg/DSEG7Classic-Regular.ttf
  /usr/share/fonts/opentype/lobster/lobster.otf)
