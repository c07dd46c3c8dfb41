// Font queries that the published API lacks.

#include "fpdf_tolva.h"

#include "core/fpdfapi/font/cpdf_font.h"
#include "core/fpdfapi/page/cpdf_textobject.h"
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

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_TextObjGetUnicodes(FPDF_PAGEOBJECT text_object,
                                                                    unsigned int* buffer,
                                                                    unsigned long count) {
  CPDF_PageObject* page_object = CPDFPageObjectFromFPDFPageObject(text_object);
  CPDF_TextObject* text = page_object ? page_object->AsText() : nullptr;
  if (!text) {
    return 0;
  }
  RetainPtr<CPDF_Font> font = text->GetFont();
  if (!font) {
    return 0;
  }
  unsigned long total = 0;
  for (uint32_t code : text->GetCharCodes()) {
    if (code == CPDF_Font::kInvalidCharCode) {
      continue;  // a kerning place, no character
    }
    WideString unicodes = font->UnicodeFromCharCode(code);
    if (unicodes.IsEmpty() && code != 0) {
      // As the text page reads it: a code the font maps to nothing stands for itself.
      unicodes += static_cast<wchar_t>(code);
    }
    for (size_t i = 0; i < unicodes.GetLength(); ++i) {
      if (buffer && total < count) {
        // SAFETY: the caller provides |count| elements.
        UNSAFE_BUFFERS(buffer[total] = static_cast<unsigned int>(unicodes[i]));
      }
      ++total;
    }
  }
  return total;
}
