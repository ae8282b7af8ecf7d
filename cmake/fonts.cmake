# gb_add_font(<role> <file>)
# Links an installed font into the assets as fonts/<role>; engine/text asks for them by role.
function(gb_add_font role file)
  find_file(installed ${file} PATHS /usr/share/fonts/truetype /usr/share/fonts/opentype
            NO_DEFAULT_PATH NO_CACHE REQUIRED)
  file(MAKE_DIRECTORY ${GB_ASSETS_DIR}/fonts)
  file(CREATE_LINK ${installed} ${GB_ASSETS_DIR}/fonts/${role} SYMBOLIC)
endfunction()

gb_add_font(latin quicksand/Quicksand-Bold.ttf)
gb_add_font(cyrillic comfortaa/Comfortaa-Bold.ttf)
gb_add_font(arabic lemonada/Lemonada-Bold.otf)
gb_add_font(symbols dejavu/DejaVuSans-Bold.ttf)
gb_add_font(cjk wqy/wqy-microhei.ttc)
