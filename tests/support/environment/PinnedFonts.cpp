// Linked into every test program as an object of its own, so that it always runs: before main, and
// so before anything asks fontconfig, the program (and every tool it starts) sees only the fonts
// scripts/setup.sh installs, whatever else the machine has or the caller's environment says.

#include <cstdlib>

namespace {

const bool kPinnedFonts = [] { return setenv("FONTCONFIG_FILE", TOLVA_TEST_FONTS_CONF, 1) == 0; }();

}  // namespace
