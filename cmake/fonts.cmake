# gb_add_font(<role> <file>)
# Links an installed font into the assets as fonts/<role>; engine/text asks for them by role. The
# link is made by the build, so that a removed assets folder gets it back. The installed file is
# also kept as the global property GB_FONT_<role>, for the bakers that draw text.
function(gb_add_font role file)
  find_file(installed ${file} PATHS /usr/share/fonts/truetype /usr/share/fonts/opentype
            NO_DEFAULT_PATH NO_CACHE REQUIRED)
  set_property(GLOBAL PROPERTY GB_FONT_${role} ${installed})
  set(link ${GB_ASSETS_DIR}/fonts/${role})
  add_custom_command(
    OUTPUT ${link}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GB_ASSETS_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${installed} ${link}
    COMMENT "Linking the font ${role}")
  set_property(GLOBAL APPEND PROPERTY GB_FONT_LINKS ${link})
endfunction()

gb_add_font(latin quicksand/Quicksand-Bold.ttf)
gb_add_font(cyrillic comfortaa/Comfortaa-Bold.ttf)
gb_add_font(arabic lemonada/Lemonada-Bold.otf)
gb_add_font(symbols dejavu/DejaVuSans-Bold.ttf)
gb_add_font(cjk wqy/wqy-microhei.ttc)

get_property(links GLOBAL PROPERTY GB_FONT_LINKS)
add_custom_target(fonts DEPENDS ${links})
# Every test program has the packaged resources, and so the fonts too.
add_dependencies(resources fonts)
