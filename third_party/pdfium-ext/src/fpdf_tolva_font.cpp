// Font queries that the published API lacks.

#include "fpdf_tolva.h"

#include "core/fpdfapi/font/cpdf_font.h"
#include "core/fxcrt/widestring.h"
#include "fpdfsdk/cpdfsdk_helpers.h"

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_FontCanEncode(FPDF_FONT font, unsigned int unicode) {
  CPDF_Font* cpdf_font = CPDFFontFromFPDFFont(font);
  if (!cpdf_font || unicode == 0 || unicode > 0x10FFFF)
    return false;
  // FPDFText_SetText() writes whatever code this gives, also for a character the font's encoding
  // lacks; only a code that reads back as the same character draws that character.
  const uint32_t code = cpdf_font->CharCodeFromUnicode(static_cast<wchar_t>(unicode));
  const WideString back = cpdf_font->UnicodeFromCharCode(code);
  return back.GetLength() == 1 && static_cast<unsigned int>(back[0]) == unicode;
}
