# Precompiled headers for build folders that are built once (CI's): the standard library's, Qt's and
# GoogleTest's headers that most sources include (cmake/precompiled.h) are parsed once per target
# instead of once per source. Off by default: with ccache, sources built with a precompiled header
# are cached only under extra sloppiness settings.
option(TOLVA_PRECOMPILE_HEADERS "Precompile the common headers of each library and test program" OFF)

# tolva_precompile(TARGET [TESTS]): TESTS adds GoogleTest's header. Only targets of several sources
# gain from it.
function(tolva_precompile target)
  if(NOT TOLVA_PRECOMPILE_HEADERS)
    return()
  endif()
  set(_headers "${PROJECT_SOURCE_DIR}/cmake/precompiled.h")
  if("TESTS" IN_LIST ARGN)
    list(APPEND _headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${_headers})
endfunction()
