# A Debian package of the installed tree: `cpack -G DEB` in the build folder writes
# tolva_<version>_<arch>.deb. Its library dependencies are read off the binaries by dpkg-shlibdeps
# (PDFium is private to the package, under lib/tolva); what Tolva needs beyond libraries is named
# here: the fonts the engine matches documents' fonts against, and the data of text recognition.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tolva")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tolva")
set(CPACK_PACKAGE_CONTACT "Tolva maintainers <maintainers@tolva.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PDF editor: read, mark up, edit, sign, reorganise and redact PDFs")
# The long description; CPack puts the summary above it and indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tolva opens PDF documents and lets you read, mark up, edit the real page
text, fill and sign, reorganise and truly redact them, ask questions about
them with a language model on your own computer, make scans searchable,
shrink and compare them. Nothing is uploaded.
.
The package also holds tolva-cli, which merges, extracts, compresses, makes
searchable and redacts PDF files without a window.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_INSTALL_PREFIX}/${TOLVA_PRIVATE_LIBDIR}")
# Tesseract is loaded at run time, where the library scan cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libtesseract${TOLVA_TESSERACT_MAJOR}, tesseract-ocr-eng, tesseract-ocr-osd, fontconfig, fonts-liberation2, fonts-crosextra-carlito, fonts-crosextra-caladea, fonts-dejavu-core, fonts-urw-base35, fonts-droid-fallback")
# The handwriting faces of typed signatures; the faces of the Japanese, Korean and Chinese
# interface (without them, the fallback font draws them); Qt's own texts in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-dancingscript, fonts-kaushanscript, fonts-kristi, fonts-dkg-handwriting, xdg-utils, fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
