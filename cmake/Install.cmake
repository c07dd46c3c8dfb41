# What `cmake --install` puts where. An installed Tolva stands on its own: it carries a private
# copy of PDFium under lib/tolva and finds it through a run path relative to its own binaries, so
# it runs for any user and after the build tree and the PDFium cache are gone.
#
#   bin/tolva, bin/tolva-cli                   the application and the command-line tool
#   libexec/tolva/tolva-probe                  the open probe the application runs (not for users)
#   lib/tolva/libpdfium.so                     PDFium, as scripts/build-pdfium.sh built it
#   share/applications/tolva.desktop           the desktop entry (PDF files open with Tolva)
#   share/metainfo/org.tolva.Tolva.metainfo.xml  what software centres show
#   share/icons/hicolor/*/apps/tolva.{svg,png}  the icon
#   share/man/man1/tolva.1, tolva-cli.1        the manual pages
#   share/kio/servicemenus/tolva-pdf-actions.desktop  the file manager's PDF actions
#
# `cmake --install build --strip` strips the binaries and PDFium (for packagers); `cpack -G DEB`
# in the build folder makes a Debian package (cmake/Package.cmake).
include(GNUInstallDirs)

set(TOLVA_PRIVATE_LIBDIR "lib/tolva")
set(TOLVA_PROBE_DIR "${CMAKE_INSTALL_LIBEXECDIR}/tolva")

# Run paths relative to each binary's own folder.
function(tolva_relative_rpath target from)
  file(RELATIVE_PATH _rel "/prefix/${from}" "/prefix/${TOLVA_PRIVATE_LIBDIR}")
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${_rel}" INSTALL_RPATH_USE_LINK_PATH FALSE)
endfunction()
tolva_relative_rpath(tolva "${CMAKE_INSTALL_BINDIR}")
tolva_relative_rpath(tolva-cli "${CMAKE_INSTALL_BINDIR}")
tolva_relative_rpath(tolva-probe "${TOLVA_PROBE_DIR}")

# The application's icon at the sizes the desktop looks for, drawn from its SVG at build time.
add_executable(tolva-render-icon src/app/RenderIcon.cpp)
target_link_libraries(tolva-render-icon PRIVATE Qt6::Gui Qt6::Svg)
set(TOLVA_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(_icons)
foreach(_size IN LISTS TOLVA_ICON_SIZES)
  list(APPEND _icons "${CMAKE_BINARY_DIR}/icons/hicolor/${_size}x${_size}/apps/tolva.png")
endforeach()
add_custom_command(
  OUTPUT ${_icons}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:tolva-render-icon>
          "${CMAKE_SOURCE_DIR}/src/app/tolva.svg" "${CMAKE_BINARY_DIR}/icons/hicolor" ${TOLVA_ICON_SIZES}
  DEPENDS tolva-render-icon src/app/tolva.svg
  COMMENT "Drawing the application icon at its sizes")
add_custom_target(tolva-icons ALL DEPENDS ${_icons})

install(TARGETS tolva tolva-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The application finds its probe beside itself (the build tree) or here (PDFOpenProbe).
install(TARGETS tolva-probe RUNTIME DESTINATION ${TOLVA_PROBE_DIR})

install(FILES "${TOLVA_PDFIUM_DIR}/lib/libpdfium.so" DESTINATION ${TOLVA_PRIVATE_LIBDIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# install(FILES) never strips: PDFium is stripped by hand when the binaries are.
string(CONFIGURE [[
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND "@CMAKE_STRIP@" --strip-unneeded
                            "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@TOLVA_PRIVATE_LIBDIR@/libpdfium.so")
  endif()
]] _strip_pdfium @ONLY)
install(CODE "${_strip_pdfium}")

install(FILES src/app/tolva.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES src/app/org.tolva.Tolva.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES src/app/tolva.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(_size IN LISTS TOLVA_ICON_SIZES)
  install(FILES "${CMAKE_BINARY_DIR}/icons/hicolor/${_size}x${_size}/apps/tolva.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()
install(FILES doc/man/tolva.1 doc/man/tolva-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Dolphin reads kio/servicemenus; it runs only service menus that are executable.
install(FILES src/cli/tolva-pdf-actions.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/kio/servicemenus
        PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The desktop lists Tolva for PDF files only once its database of desktop entries and the icon
# cache are brought up to date. For the system's prefixes the install does that itself (a package
# leaves it to the package manager's triggers); elsewhere it says what to run.
string(CONFIGURE [[
  set(_prefix "${CMAKE_INSTALL_PREFIX}")
  set(_applications "${_prefix}/@CMAKE_INSTALL_DATADIR@/applications")
  set(_icons "${_prefix}/@CMAKE_INSTALL_DATADIR@/icons/hicolor")
  if("$ENV{DESTDIR}" STREQUAL "" AND _prefix MATCHES "^/usr(/local)?/?$")
    find_program(_update_desktop update-desktop-database)
    find_program(_update_icons gtk-update-icon-cache)
    if(_update_desktop)
      execute_process(COMMAND "${_update_desktop}" -q "${_applications}")
    endif()
    if(_update_icons)
      execute_process(COMMAND "${_update_icons}" -q -t -f "${_icons}")
    endif()
  elseif("$ENV{DESTDIR}" STREQUAL "")
    message(STATUS "Installed into ${_prefix}. For the desktop to offer Tolva for PDF files, run:\n"
                   "  update-desktop-database ${_applications}\n"
                   "  gtk-update-icon-cache -f -t ${_icons}\n"
                   "and make sure ${_prefix}/@CMAKE_INSTALL_DATADIR@ is in XDG_DATA_DIRS (~/.local/share is).")
  endif()
]] _desktop_caches @ONLY)
install(CODE "${_desktop_caches}")

include(cmake/Package.cmake)
