// Annotation entry points that Tolva's build of PDFium adds to the published C API: annotation
// dictionaries addressed by object number (so that one annotation keeps its identity while it is
// taken off a page and put back), values of any type under a key path, appearance streams built from
// page objects for any subtype, and copies of an annotation into another document.
//
// A key path names an entry of the annotation dictionary ("Rect") or of a dictionary below it, one
// key per step, separated by slashes ("BS/W"). Setting a value creates the dictionaries on the way.
#ifndef FPDF_TOLVA_ANNOT_H_
#define FPDF_TOLVA_ANNOT_H_

// NOLINTNEXTLINE(build/include)
#include "fpdfview.h"

#ifdef __cplusplus
extern "C" {
#endif

// --- Annotations of a page -----------------------------------------------------------------------

// A new annotation dictionary of |subtype| ("Highlight", "Line", any name) as an indirect object of
// |document|, on no page, with the print flag set. Returns its object number, 0 on failure.
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_NewAnnot(FPDF_DOCUMENT document,
                                                         FPDF_BYTESTRING subtype);

// The object numbers of the annotation dictionaries in |page|'s /Annots, in order (bottom first).
// Entries that are no dictionary are left out; a dictionary written directly into the array is made
// an indirect object first, as PDFium does when it draws the page. Returns the number of
// annotations; fills |buffer| when |buflen| is large enough.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_GetAnnotObjectNumbers(FPDF_PAGE page,
                                                             unsigned int* buffer,
                                                             int buflen);

// Puts the annotation dictionary |object_number| (one of the page's document, on no page) into
// |page|'s /Annots at |index| (-1 or the count: on top), sets its /P to the page, and puts its pop-up
// (the pop-up annotation its /Popup names) right above it. Returns false when the number names no
// annotation of that document or the annotation is on the page already.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_InsertAnnot(FPDF_PAGE page,
                                                         unsigned int object_number,
                                                         int index);

// Takes the annotation |object_number| and its pop-up (the one its /Popup names, or a pop-up whose
// /Parent it is) out of |page|'s /Annots. The dictionaries stay, so FPDFTolva_InsertAnnot() can put
// the very same annotation back; an annotation whose pop-up is known only from the pop-up's /Parent
// gets a /Popup entry for it. Returns the index the annotation had among the page's annotation
// dictionaries, -1 when it was not on the page.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_RemoveAnnot(FPDF_PAGE page, unsigned int object_number);

// Copies the annotation |object_number| of |source| into |document| with everything it refers to
// (appearance streams, fonts, its pop-up) under new object numbers. References to pages and to
// dictionaries outside the annotation (its /P, a widget's field parent, /IRT) are left out. Returns
// the copy's object number, 0 on failure. The copy is on no page.
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_CopyAnnot(FPDF_DOCUMENT document,
                                                          FPDF_DOCUMENT source,
                                                          unsigned int object_number);

// --- Values --------------------------------------------------------------------------------------

// The type (FPDF_OBJECT_*) of the value at |path|, references followed; FPDF_OBJECT_UNKNOWN when
// there is none.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_GetAnnotValueType(FPDF_DOCUMENT document,
                                                         unsigned int object_number,
                                                         FPDF_BYTESTRING path);

// Removes the entry at |path|. Returns false when the annotation does not exist.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_RemoveAnnotValue(FPDF_DOCUMENT document,
                                                              unsigned int object_number,
                                                              FPDF_BYTESTRING path);

// The name at |path| as a NUL-terminated byte string. Returns its length including the NUL, and
// copies it when |buflen| is large enough; 0 when the value is no name.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotName(FPDF_DOCUMENT document,
                                                              unsigned int object_number,
                                                              FPDF_BYTESTRING path,
                                                              char* buffer,
                                                              unsigned long buflen);

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotName(FPDF_DOCUMENT document,
                                                          unsigned int object_number,
                                                          FPDF_BYTESTRING path,
                                                          FPDF_BYTESTRING value);

// The text string at |path| as UTF-16LE with a terminator. Returns the length in bytes including the
// terminator, and copies it when |buflen| is large enough; 0 when the value is no string.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotString(FPDF_DOCUMENT document,
                                                                unsigned int object_number,
                                                                FPDF_BYTESTRING path,
                                                                void* buffer,
                                                                unsigned long buflen);

// Writes |value| (UTF-16LE, NUL-terminated) as a text string: PDFDocEncoding when it can, else
// UTF-16BE with a byte order mark.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotString(FPDF_DOCUMENT document,
                                                            unsigned int object_number,
                                                            FPDF_BYTESTRING path,
                                                            FPDF_WIDESTRING value);

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_GetAnnotNumber(FPDF_DOCUMENT document,
                                                            unsigned int object_number,
                                                            FPDF_BYTESTRING path,
                                                            float* value);

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotNumber(FPDF_DOCUMENT document,
                                                            unsigned int object_number,
                                                            FPDF_BYTESTRING path,
                                                            float value);

// The numbers of the array at |path| (entries that are no number read as 0). Returns how many there
// are, and copies them when |buflen| (in numbers) is large enough; 0 when there is no array.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotNumbers(FPDF_DOCUMENT document,
                                                                 unsigned int object_number,
                                                                 FPDF_BYTESTRING path,
                                                                 float* buffer,
                                                                 unsigned long buflen);

// Writes an array of |count| numbers (an empty array for 0).
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotNumbers(FPDF_DOCUMENT document,
                                                             unsigned int object_number,
                                                             FPDF_BYTESTRING path,
                                                             const float* values,
                                                             unsigned long count);

// The number of arrays in the array of arrays at |path| (an /InkList); 0 when there is none.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotArrayCount(FPDF_DOCUMENT document,
                                                                    unsigned int object_number,
                                                                    FPDF_BYTESTRING path);

// The numbers of the array at |index| of the array of arrays at |path|, as FPDFTolva_GetAnnotNumbers.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotNumbersAt(FPDF_DOCUMENT document,
                                                                   unsigned int object_number,
                                                                   FPDF_BYTESTRING path,
                                                                   unsigned long index,
                                                                   float* buffer,
                                                                   unsigned long buflen);

// Writes an array of |arrays| arrays of numbers; array i holds |counts[i]| numbers, taken in turn
// from |values|.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotNumberArrays(FPDF_DOCUMENT document,
                                                                  unsigned int object_number,
                                                                  FPDF_BYTESTRING path,
                                                                  const float* values,
                                                                  const unsigned long* counts,
                                                                  unsigned long arrays);

// --- Appearance ----------------------------------------------------------------------------------

// Replaces the annotation's appearance dictionary by one normal appearance: a form XObject whose
// bounding box is (0, 0, |width|, |height|), mapped onto the annotation's /Rect, drawing |objects|
// (made with the page object API, in that space) in order. Fonts, images, forms and graphics states
// that the objects use become the stream's resources. Takes ownership of the objects in every case.
// Returns false when the annotation does not exist.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotAppearance(FPDF_DOCUMENT document,
                                                                unsigned int object_number,
                                                                float width,
                                                                float height,
                                                                FPDF_PAGEOBJECT* objects,
                                                                unsigned long count);

// Notes that the objects of the annotation's normal appearance are drawn with |opacity| (0 to 1),
// which FPDFTolva_GetAnnotAppearanceOpacity() reads back, and removes the annotation's constant
// opacity (/CA, /ca): readers that apply it to an appearance that carries its opacity already would
// show the annotation fainter than others do. Returns false when the annotation has no normal
// appearance stream.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotAppearanceOpacity(FPDF_DOCUMENT document,
                                                                       unsigned int object_number,
                                                                       float opacity);

// The opacity that the annotation's normal appearance notes (FPDFTolva_SetAnnotAppearanceOpacity()).
// Returns false when it notes none.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_GetAnnotAppearanceOpacity(FPDF_DOCUMENT document,
                                                                       unsigned int object_number,
                                                                       float* opacity);

// A form object of |document| that draws the content of |page| (of any document; in its page tree or
// not): a form XObject whose bounding box is the page's media box, with a copy of the page's
// resources. The caller owns the object (insert it somewhere or destroy it). NULL on failure.
FPDF_EXPORT FPDF_PAGEOBJECT FPDF_CALLCONV FPDFTolva_NewFormObjectFromPage(FPDF_DOCUMENT document,
                                                                         FPDF_PAGE page);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // FPDF_TOLVA_ANNOT_H_
