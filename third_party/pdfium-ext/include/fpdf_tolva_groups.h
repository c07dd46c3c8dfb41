// Entry points that Tolva's build of PDFium adds for changing what a form XObject draws: the
// published API can take an object out of a form object, but cannot put one in, cannot write the
// form's stream anew, and cannot tell whether the form is drawn elsewhere too.
#ifndef FPDF_TOLVA_GROUPS_H_
#define FPDF_TOLVA_GROUPS_H_

// NOLINTNEXTLINE(build/include)
#include "fpdfview.h"

#ifdef __cplusplus
extern "C" {
#endif

// Makes the form XObject that |form_object| draws one that no other use draws, so that a change to
// it changes this use alone. |parent| is the form object that holds |form_object|, NULL when
// |form_object| is an object of |page| itself. The stream is kept when nothing but this use can
// reach it: it is referred to once in the document, through resource dictionaries that are the
// holder's own (not inherited, not shared), and the page draws it once; with |must_copy| (the
// holder is itself a fresh copy, whose forms the original draws too) or otherwise, the form object
// gets a copy of the stream of its own. A copy takes |form_object|'s place in its holder: a new
// form object that holds the very page objects |form_object| held (their handles stay valid) and
// draws with the same matrix and states; |form_object| is destroyed. Writes the form object to
// use from now on to |result|. Returns 0 when the stream was kept, 1 when it was copied, -1 on
// failure (|form_object| unchanged).
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_FormObjMakeOwn(FPDF_DOCUMENT document,
                                                      FPDF_PAGE page,
                                                      FPDF_PAGEOBJECT parent,
                                                      FPDF_PAGEOBJECT form_object,
                                                      FPDF_BOOL must_copy,
                                                      FPDF_PAGEOBJECT* result);

// Inserts |page_object| (on no page, in no form) into |form_object| at |index| (its place among the
// form's objects; the end when |index| is the count). Takes ownership on success only. Returns
// whether it was inserted.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_FormObjInsertObject(FPDF_PAGEOBJECT form_object,
                                                                 FPDF_PAGEOBJECT page_object,
                                                                 unsigned long index);

// Writes the stream of the form XObject that |form_object| draws anew from the form's objects, as
// FPDFPage_GenerateContent() writes a page: forms inside it that changed are written first; text
// set with character or word spacing keeps its glyphs where they are; the form gets resources of
// its own (a direct dictionary) that name only what it draws; its /Matrix is folded into the
// content (the objects hold it already) and its /BBox with it. What draws |form_object| needs no
// rewrite: it names the same stream. Call it only on a form that no other use draws
// (FPDFTolva_FormObjMakeOwn). Returns whether the stream was written.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_FormObjGenerateContent(FPDF_DOCUMENT document,
                                                                    FPDF_PAGEOBJECT form_object);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // FPDF_TOLVA_GROUPS_H_
