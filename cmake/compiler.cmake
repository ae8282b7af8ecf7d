set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Money is computed in float and must come out the same everywhere, so nothing may be fused.
add_compile_options(-ffp-contract=off -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Designated initializers leave fields at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these inside the standard library's own strings and optionals.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

set(GB_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
if(GB_SANITIZE)
  add_compile_options(-fsanitize=${GB_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${GB_SANITIZE})
  if(GB_SANITIZE MATCHES "address|leak")
    # Every program that follows links it; see the file for why.
    add_library(gb_leak_check OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizers/leak_check.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/sanitizers/mesa_stays_loaded.cpp)
    link_libraries(gb_leak_check ${CMAKE_DL_LIBS})
  elseif(GB_SANITIZE MATCHES "thread")
    add_library(gb_thread_suppressions OBJECT
                ${CMAKE_CURRENT_LIST_DIR}/sanitizers/thread_suppressions.cpp
                ${CMAKE_CURRENT_LIST_DIR}/sanitizers/mesa_stays_loaded.cpp)
    link_libraries(gb_thread_suppressions ${CMAKE_DL_LIBS})
  endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
