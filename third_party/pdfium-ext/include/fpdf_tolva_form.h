// Form entry points that Tolva's build of PDFium adds to the published C API: password fields,
// whose values are never kept.
#ifndef FPDF_TOLVA_FORM_H_
#define FPDF_TOLVA_FORM_H_

// NOLINTNEXTLINE(build/include)
#include "fpdf_formfill.h"
// NOLINTNEXTLINE(build/include)
#include "fpdfview.h"

#ifdef __cplusplus
extern "C" {
#endif

// Empties the value of every password field of the form |handle| fills, except the one being
// edited, and draws its appearance anew (empty). Readers should never keep a password field's
// value in the file. Returns how many fields were emptied.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_FormClearPasswordValues(FPDF_FORMHANDLE handle);

// Removes the value (/V) of every password field in |document|'s form, without a form-fill
// environment (for bytes about to be saved). Returns how many values were removed, -1 on failure.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_RemovePasswordValues(FPDF_DOCUMENT document);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // FPDF_TOLVA_FORM_H_
