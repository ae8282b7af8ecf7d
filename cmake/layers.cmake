# The layers from the bottom up. A layer includes and links only what stands before it.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/layers.txt GB_LAYERS)

# Where the baker and the resource copies put everything the game loads.
set(GB_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

# gb_add_layer(<name> [PUBLIC <libs>...] [PRIVATE <libs>...])
# Makes the library gb_<name> of every source under the current folder, except a main.cpp.
function(gb_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(gb_${name} STATIC ${sources})
  target_include_directories(gb_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(gb_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()
