# PDFium comes from scripts/build-pdfium.sh, which builds it once and caches it outside the checkout.
if(NOT TOLVA_PDFIUM_DIR)
  message(STATUS "Building or finding PDFium (scripts/build-pdfium.sh)")
  execute_process(
    COMMAND "${CMAKE_SOURCE_DIR}/scripts/build-pdfium.sh"
    OUTPUT_VARIABLE _pdfium_out
    RESULT_VARIABLE _pdfium_rc
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT _pdfium_rc EQUAL 0)
    message(FATAL_ERROR "PDFium could not be built; see the messages above.")
  endif()
  string(REGEX REPLACE ".*\n" "" _pdfium_dir "${_pdfium_out}")
  set(TOLVA_PDFIUM_DIR "${_pdfium_dir}" CACHE PATH "Folder with lib/libpdfium.so and include/" FORCE)
endif()

if(NOT EXISTS "${TOLVA_PDFIUM_DIR}/lib/libpdfium.so" OR NOT EXISTS "${TOLVA_PDFIUM_DIR}/include/fpdfview.h")
  message(FATAL_ERROR "No PDFium build in '${TOLVA_PDFIUM_DIR}'; run scripts/setup.sh.")
endif()

add_library(pdfium SHARED IMPORTED GLOBAL)
set_target_properties(pdfium PROPERTIES
  IMPORTED_LOCATION "${TOLVA_PDFIUM_DIR}/lib/libpdfium.so"
  INTERFACE_INCLUDE_DIRECTORIES "${TOLVA_PDFIUM_DIR}/include")
# In the build tree the library lives in the user's cache and executables find it through their
# run path; an installed Tolva carries a private copy of its own (cmake/Install.cmake).
set(CMAKE_BUILD_RPATH "${TOLVA_PDFIUM_DIR}/lib")
