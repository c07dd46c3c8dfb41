// Entry points that Tolva's build of PDFium adds for redaction: taking content out of a document so
// that no byte of it stays in a full save, where the published API only takes it off the page.
#ifndef FPDF_TOLVA_REDACT_H_
#define FPDF_TOLVA_REDACT_H_

// NOLINTNEXTLINE(build/include)
#include "fpdfview.h"

#ifdef __cplusplus
extern "C" {
#endif

// The character code that character |index| of |text_page| comes from, in its text object's font;
// the characters of a code read as several (a ligature) share it. 0xFFFFFFFF for a character the
// text page made up or took from a replacement text (/ActualText), and for an index out of range.
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_TextGetCharCode(FPDF_TEXTPAGE text_page, int index);

// Gives |to| the drawing state of |from| that the page object API cannot set: its clip path, its
// general state (opacity, blend mode) and its line state, so that an object made to stand in for
// another is cut and blended as the other was. Returns false for a missing object.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_PageObjCopyGraphicsState(FPDF_PAGEOBJECT from,
                                                                      FPDF_PAGEOBJECT to);

// The object number of the XObject stream that |page_object| (an image or a form object) draws; 0
// for an inline image, an image made by the page object API, or any other kind of object.
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_PageObjGetXObjectNumber(FPDF_PAGEOBJECT page_object);

// Of the |count| XObject streams listed by object number, drops each that nothing draws any more:
// its names leave the resource dictionaries of the page tree (the pages' own and those they inherit
// from the nodes above them), so that a full save writes none of its bytes. A page may share its
// resources with others that never drew the stream, or inherit them; PDFium's content rewrite
// gives the changed page a copy of its own and leaves the shared ones naming it. A stream is kept
// when a page whose resources name it draws it, or when anything other than the page tree's
// resources refers to it (a form, a pattern, an annotation's appearance). Returns the number of
// streams dropped, -1 on failure.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_DropUndrawnXObjects(FPDF_DOCUMENT document,
                                                           const unsigned int* object_numbers,
                                                           unsigned long count);

// Removes the annotations at |indexes| of |page|'s /Annots so that nothing of them stays in a saved
// file. With each goes its pop-up, for a pop-up the annotation it belongs to, and the replies (/IRT)
// on the page to any of them. Each leaves /Annots (a copy of its own when the page shares the
// array) and the form's field tree (a field left without widgets leaves too, and is emptied), and
// each dictionary is emptied, so that a reference that stays elsewhere (a structure element, a
// reply on another page) reaches nothing of it. Indexes outside the array are ignored. Returns the
// number of annotations removed other than pop-ups, -1 on failure.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_PurgeAnnots(FPDF_PAGE page,
                                                   const int* indexes,
                                                   unsigned long count);

// Removes the page's thumbnail (/Thumb) and its applications' private data (/PieceInfo): a picture
// of the page and a creator's own copy of its artwork both still show what was taken off it.
// Returns whether the page had either.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_RemovePagePrivateData(FPDF_PAGE page);

// Removes the replacement texts (/ActualText, /Alt and /E) of the structure elements that own
// marked content of |page| with one of the |count| marked-content ids, and of the elements above
// them: they would keep the words of content taken off the page. Returns the number of elements
// changed, -1 on failure.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_ScrubStructureTexts(FPDF_PAGE page,
                                                           const int* mcids,
                                                           unsigned long count);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // FPDF_TOLVA_REDACT_H_
