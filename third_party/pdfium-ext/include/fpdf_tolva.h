// Entry points that Tolva's build of PDFium adds to the published C API.
#ifndef FPDF_TOLVA_H_
#define FPDF_TOLVA_H_

// NOLINTNEXTLINE(build/include)
#include "fpdfview.h"

#ifdef __cplusplus
extern "C" {
#endif

// Whether |page_object|'s fill is painted with a pattern. Returns NULL when it is not; otherwise a
// bitmap that the caller owns and must release with FPDFBitmap_Destroy().
FPDF_EXPORT FPDF_BITMAP FPDF_CALLCONV
FPDFPageObj_GetRenderedFillPattern(FPDF_DOCUMENT document, FPDF_PAGEOBJECT page_object);

// The same for the stroke of |page_object|.
FPDF_EXPORT FPDF_BITMAP FPDF_CALLCONV
FPDFPageObj_GetRenderedStrokePattern(FPDF_DOCUMENT document, FPDF_PAGEOBJECT page_object);

// Whether text in |font| set with FPDFText_SetText() can hold the Unicode scalar |unicode|: the
// font encodes it as a character code that reads back as the same scalar. FPDFText_SetText() writes
// an unrelated code for a character the font's encoding lacks (an e-acute in a font with the
// standard Latin encoding, a Latin letter in a symbol font).
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_FontCanEncode(FPDF_FONT font, unsigned int unicode);

// Whether the image of |image_object| has a mask of any kind: a soft mask (/SMask, or one inside
// JPEG 2000 data), a colour-key or stencil /Mask, or is itself a stencil (/ImageMask). Replacing
// such an image's data drops the mask, so callers leave it alone. False for anything else.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ImageObjHasMask(FPDF_PAGEOBJECT image_object);

// The Unicode scalars that |text_object| shows, character code after character code, as its font
// maps them, as the text page reads them (a ligature gives all of its letters; a code without a
// mapping stands for itself). Reads the
// object alone, without laying out a text page. Writes at most |count| scalars into |buffer| (which
// may be NULL) and returns how many there are.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_TextObjGetUnicodes(FPDF_PAGEOBJECT text_object,
                                                                    unsigned int* buffer,
                                                                    unsigned long count);

// Makes the content of |page| one stream when it comes in several and one of them leaves a graphics
// state saved (q) that a later one restores (Q), or restores one that an earlier one saved. The
// streams are one content, but PDFium writes each stream it regenerates as a closed unit and leaves
// the others as they were, so a later stream's Q would then undo the wrong state and move what
// follows it. The page must be loaded again afterwards to see the joined stream. Returns whether
// the content was joined; false for a page whose streams each close what they open, and on
// failure.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_PageJoinUnbalancedContents(FPDF_PAGE page);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // FPDF_TOLVA_H_
