// Page-object queries that the published API lacks.

#include "fpdf_tolva.h"

#include "core/fpdfapi/page/cpdf_color.h"
#include "core/fpdfapi/page/cpdf_colorstate.h"
#include "core/fpdfapi/page/cpdf_image.h"
#include "core/fpdfapi/page/cpdf_imageobject.h"
#include "core/fpdfapi/page/cpdf_pageobject.h"
#include "core/fpdfapi/parser/cpdf_dictionary.h"
#include "fpdfsdk/cpdfsdk_helpers.h"
#include "public/fpdfview.h"

namespace {

// A pattern's tile is drawn relative to the page, so it has no meaningful image of its own at the
// object's place; callers only ask whether there is one. The answer is a 1 x 1 transparent bitmap.
FPDF_BITMAP PatternMarker(const CPDF_Color* color) {
  if (!color || !color->IsPattern())
    return nullptr;
  FPDF_BITMAP bitmap = FPDFBitmap_Create(1, 1, 1);
  if (bitmap)
    FPDFBitmap_FillRect(bitmap, 0, 0, 1, 1, 0);
  return bitmap;
}

}  // namespace

FPDF_EXPORT FPDF_BITMAP FPDF_CALLCONV
FPDFPageObj_GetRenderedFillPattern(FPDF_DOCUMENT document, FPDF_PAGEOBJECT page_object) {
  CPDF_PageObject* object = CPDFPageObjectFromFPDFPageObject(page_object);
  if (!document || !object)
    return nullptr;
  return PatternMarker(object->color_state().GetFillColor());
}

FPDF_EXPORT FPDF_BITMAP FPDF_CALLCONV
FPDFPageObj_GetRenderedStrokePattern(FPDF_DOCUMENT document, FPDF_PAGEOBJECT page_object) {
  CPDF_PageObject* object = CPDFPageObjectFromFPDFPageObject(page_object);
  if (!document || !object)
    return nullptr;
  return PatternMarker(object->color_state().GetStrokeColor());
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ImageObjHasMask(FPDF_PAGEOBJECT image_object) {
  CPDF_PageObject* object = CPDFPageObjectFromFPDFPageObject(image_object);
  CPDF_ImageObject* image_object_impl = object ? object->AsImage() : nullptr;
  if (!image_object_impl)
    return false;
  RetainPtr<CPDF_Image> image = image_object_impl->GetImage();
  if (!image)
    return false;
  if (image->IsMask())
    return true;
  RetainPtr<const CPDF_Dictionary> dict = image->GetDict();
  if (!dict)
    return false;
  return dict->KeyExist("SMask") || dict->KeyExist("Mask") || dict->GetBooleanFor("ImageMask", false) ||
         dict->GetIntegerFor("SMaskInData") != 0;
}
