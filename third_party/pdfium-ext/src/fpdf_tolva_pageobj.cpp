// Page-object queries that the published API lacks.

#include "fpdf_tolva.h"

#include <vector>

#include "core/fpdfapi/page/cpdf_color.h"
#include "core/fpdfapi/page/cpdf_colorstate.h"
#include "core/fpdfapi/page/cpdf_image.h"
#include "core/fpdfapi/page/cpdf_imageobject.h"
#include "core/fpdfapi/page/cpdf_pageobject.h"
#include "core/fpdfapi/page/cpdf_page.h"
#include "core/fpdfapi/parser/cpdf_array.h"
#include "core/fpdfapi/parser/cpdf_dictionary.h"
#include "core/fpdfapi/parser/cpdf_document.h"
#include "core/fpdfapi/parser/cpdf_reference.h"
#include "core/fpdfapi/parser/cpdf_stream.h"
#include "core/fpdfapi/parser/cpdf_stream_acc.h"
#include "core/fxcrt/bytestring.h"
#include "core/fxcrt/span.h"
#include "fpdfsdk/cpdfsdk_helpers.h"
#include "public/fpdfview.h"

namespace {

// A pattern's tile is drawn relative to the page, so it has no meaningful image of its own at the
// object's place; callers only ask whether there is one. The answer is a 1 x 1 transparent bitmap.
FPDF_BITMAP PatternMarker(const CPDF_Color* color) {
  if (!color || !color->IsPattern())
    return nullptr;
  FPDF_BITMAP bitmap = FPDFBitmap_Create(1, 1, 1);
  // Color 0 has zero alpha too, so the fill gives the one pixel a known, fully transparent value.
  if (bitmap)
    FPDFBitmap_FillRect(bitmap, 0, 0, 1, 1, 0);
  return bitmap;
}

bool IsContentWhiteSpace(uint8_t c) {
  return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

// These bytes end a token without any white space, so in "q/Im0 Do" the q still stands alone and
// is counted.
bool IsContentDelimiter(uint8_t c) {
  return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
         c == '/' || c == '%';
}

// Whether a content stream leaves its saved graphics states as it found them: every Q closes a q
// of the same stream and every q is closed. Strings, comments and inline image data are skipped.
bool ClosesWhatItOpens(pdfium::span<const uint8_t> data) {
  // Number of q operators still open at the scan position. Each branch of the loop below moves i
  // forward by at least one, so the scan ends on any input.
  int depth = 0;
  size_t i = 0;
  const size_t size = data.size();
  while (i < size) {
    const uint8_t c = data[i];
    if (IsContentWhiteSpace(c)) {
      ++i;
    } else if (c == '%') {
      while (i < size && data[i] != '\n' && data[i] != '\r')
        ++i;
    } else if (c == '(') {
      // The loop starts on the opening parenthesis itself, so the first pass raises nesting to 1.
      // For "(a(b)c)" it runs 1, 2, 1, 0 and the string ends at the last byte.
      int nesting = 0;
      for (; i < size; ++i) {
        if (data[i] == '\\') {
          // Steps over the escaped byte, so that "\)" does not close the string and "\(" does not
          // open a level.
          ++i;
        } else if (data[i] == '(') {
          ++nesting;
        } else if (data[i] == ')' && --nesting == 0) {
          ++i;
          break;
        }
      }
    } else if (c == '<' && i + 1 < size && data[i + 1] == '<') {
      // Only the brackets are skipped. The entries of an inline dictionary are scanned as ordinary
      // tokens, and each closing ">" is consumed as a delimiter.
      i += 2;
    } else if (c == '<') {
      while (i < size && data[i] != '>')
        ++i;
      // Steps over the ">". If the string has no end, i lands past size, which the loop conditions
      // accept as the end of the data.
      ++i;
    } else if (IsContentDelimiter(c)) {
      ++i;
      if (c == '/') {
        // Consumes the whole name, so that a resource called /q or /Q is not taken for an
        // operator.
        while (i < size && !IsContentWhiteSpace(data[i]) && !IsContentDelimiter(data[i]))
          ++i;
      }
    } else {
      const size_t start = i;
      while (i < size && !IsContentWhiteSpace(data[i]) && !IsContentDelimiter(data[i]))
        ++i;
      const size_t length = i - start;
      // The length test compares whole tokens: "rg" or "q1" must not change the depth.
      if (length == 1 && data[start] == 'q') {
        ++depth;
      } else if (length == 1 && data[start] == 'Q') {
        // Fails at once instead of waiting for the sum. "Q q" adds up to zero, yet its Q closes a
        // state that the stream did not open.
        if (--depth < 0)
          return false;
      } else if (length == 2 && data[start] == 'I' && data[start + 1] == 'D') {
        // An inline image's data runs to an EI between white space.
        ++i;
        // Stops on the white space before EI. Data without such an end stops the loop two bytes
        // before the end of the stream.
        while (i + 2 < size && !(IsContentWhiteSpace(data[i]) && data[i + 1] == 'E' && data[i + 2] == 'I' &&
                                 (i + 3 == size || IsContentWhiteSpace(data[i + 3]))))
          ++i;
        // Steps over that white space, the E and the I. Where no EI was found, this moves i past
        // size and ends the scan.
        i += 3;
      }
    }
  }
  return depth == 0;
}

}  // namespace

FPDF_EXPORT FPDF_BITMAP FPDF_CALLCONV
FPDFPageObj_GetRenderedFillPattern(FPDF_DOCUMENT document, FPDF_PAGEOBJECT page_object) {
  CPDF_PageObject* object = CPDFPageObjectFromFPDFPageObject(page_object);
  if (!document || !object)
    return nullptr;
  // A bitmap returned here belongs to the caller, who releases it with FPDFBitmap_Destroy. Null
  // stands for a missing argument, a plain color or a failed allocation.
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
  // A stencil mask counts as masked by itself, before its dictionary is looked at.
  if (image->IsMask())
    return true;
  RetainPtr<const CPDF_Dictionary> dict = image->GetDict();
  if (!dict)
    return false;
  // For SMask and Mask the presence of the key is enough, whatever its value. A nonzero
  // SMaskInData means that the soft mask travels inside the image data.
  return dict->KeyExist("SMask") || dict->KeyExist("Mask") || dict->GetBooleanFor("ImageMask", false) ||
         dict->GetIntegerFor("SMaskInData") != 0;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_PageJoinUnbalancedContents(FPDF_PAGE page) {
  CPDF_Page* pdf_page = CPDFPageFromFPDFPage(page);
  if (!pdf_page)
    return false;
  RetainPtr<CPDF_Dictionary> page_dict = pdf_page->GetMutableDict();
  CPDF_Document* doc = pdf_page->GetDocument();
  RetainPtr<const CPDF_Array> array = page_dict ? page_dict->GetArrayFor("Contents") : nullptr;
  // A /Contents that is a single stream gives no array, and one element has nothing to be joined
  // with. Both leave the page as it is.
  if (!doc || !array || array->size() < 2)
    return false;
  std::vector<ByteString> parts;
  bool balanced = true;
  for (size_t i = 0; i < array->size(); ++i) {
    RetainPtr<const CPDF_Stream> stream = array->GetStreamAt(i);
    if (!stream)
      continue;
    auto acc = pdfium::MakeRetain<CPDF_StreamAcc>(std::move(stream));
    acc->LoadAllDataFiltered();
    // Judged stream by stream: "q" in one and "Q" in the next balance over the page, but neither
    // does alone, so they are joined. After the first failure the scan is skipped while the data
    // is still collected.
    balanced = balanced && ClosesWhatItOpens(acc->GetSpan());
    // The bytes are copied, because acc and the span into it end with this pass of the loop.
    parts.emplace_back(ByteStringView(acc->GetSpan()));
  }
  if (balanced)
    return false;
  ByteString content;
  for (const ByteString& part : parts) {
    content += part;
    // A stream ends a token, which the next stream must not continue.
    content += "\n";
  }
  auto joined = doc->NewIndirect<CPDF_Stream>(doc->New<CPDF_Dictionary>());
  // The parts were decoded when loaded, so the joined stream holds plain data and must not name a
  // filter.
  joined->SetDataAndRemoveFilter(content.unsigned_span());
  // Replaces the array in the page dictionary. The old streams are not deleted here, and the page
  // is not parsed again.
  page_dict->SetNewFor<CPDF_Reference>("Contents", doc, joined->GetObjNum());
  return true;
}
