// Form entry points that the published API lacks; see fpdf_tolva_form.h.

#include "fpdf_tolva_form.h"

#include <stdint.h>

#include <set>

#include "constants/form_fields.h"
#include "constants/form_flags.h"
#include "core/fpdfapi/parser/cpdf_array.h"
#include "core/fpdfapi/parser/cpdf_dictionary.h"
#include "core/fpdfapi/parser/cpdf_document.h"
#include "core/fpdfdoc/cpdf_formfield.h"
#include "core/fpdfdoc/cpdf_interactiveform.h"
#include "core/fxcrt/retain_ptr.h"
#include "core/fxcrt/widestring.h"
#include "fpdfsdk/cpdfsdk_formfillenvironment.h"
#include "fpdfsdk/cpdfsdk_helpers.h"
#include "fpdfsdk/cpdfsdk_interactiveform.h"
#include "fpdfsdk/cpdfsdk_widget.h"
#include "tolva_form_fields.h"

namespace {

// Walks the field tree below |field| with the field type and flags each node has, its own or
// inherited, and removes the value of every password text field.
int RemovePasswordValues(CPDF_Dictionary* field,
                         ByteString type,
                         uint32_t flags,
                         int depth,
                         std::set<const CPDF_Dictionary*>* seen) {
  // Inserting into |seen| ends a loop in the tree and keeps a node reachable through two parents
  // from being handled twice; the first visit decides which inherited type and flags it gets.
  if (!field || depth > tolva_form_fields::kMaxFieldDepth || !seen->insert(field).second)
    return 0;
  if (field->KeyExist(pdfium::form_fields::kFT))
    type = field->GetNameFor(pdfium::form_fields::kFT);
  // A node's own flags replace the inherited ones entirely: under a password parent, a kid with
  // /Ff 0 keeps its value. |type| and |flags| are copies, so an override reaches the node's kids
  // but not its siblings.
  if (field->KeyExist(pdfium::form_fields::kFf))
    flags = static_cast<uint32_t>(field->GetIntegerFor(pdfium::form_fields::kFf));
  int removed = 0;
  if (type == pdfium::form_fields::kTx && (flags & pdfium::form_flags::kTextPassword)) {
    // Entries are counted, not fields: one holding both /V and /RV adds 2.
    for (const char* key : {"V", "RV"}) {
      if (field->KeyExist(key)) {
        field->RemoveFor(key);
        ++removed;
      }
    }
  }
  // Kids are walked even when this node did not match, since a kid may bring its own type or
  // flags.
  RetainPtr<CPDF_Array> kids = field->GetMutableArrayFor(pdfium::form_fields::kKids);
  for (size_t i = 0; kids && i < kids->size(); ++i)
    removed += RemovePasswordValues(kids->GetMutableDictAt(i).Get(), type, flags, depth + 1, seen);
  return removed;
}

}  // namespace

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_FormClearPasswordValues(FPDF_FORMHANDLE handle) {
  CPDFSDK_FormFillEnvironment* env = CPDFSDKFormFillEnvironmentFromFPDFFormHandle(handle);
  if (!env)
    return 0;
  CPDF_InteractiveForm* form = env->GetInteractiveForm()->GetInteractiveForm();
  // The field with the focus keeps its value, whichever of its widgets is focused, because fields
  // are compared, not widgets.
  CPDFSDK_Widget* focused = ToCPDFSDKWidget(env->GetFocusAnnot());
  const CPDF_FormField* editing = focused ? focused->GetFormField() : nullptr;
  int cleared = 0;
  // An empty name selects all fields; GetField() below needs the same name for the indexes to
  // agree.
  const size_t count = form->CountFields(WideString());
  for (size_t i = 0; i < count; ++i) {
    CPDF_FormField* field = form->GetField(i, WideString());
    if (!field || field == editing || field->GetFieldType() != FormFieldType::kTextField ||
        !(field->GetFieldFlags() & pdfium::form_flags::kTextPassword) || field->GetValue().IsEmpty())
      continue;
    // Told to the form filler, which draws the field's appearance anew.
    if (field->SetValue(WideString(), NotificationOption::kNotify))
      ++cleared;
  }
  return cleared;
}

// Edits the dictionaries directly, with no form filler told and no focused field spared. Returns
// -1 without a document, 0 when nothing was removed.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_RemovePasswordValues(FPDF_DOCUMENT document) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc)
    return -1;
  RetainPtr<CPDF_Array> fields = tolva_form_fields::FieldsArray(doc, false);
  std::set<const CPDF_Dictionary*> seen;
  int removed = 0;
  // Roots inherit nothing, so a node matches only once it or an ancestor has given both type and
  // flag.
  for (size_t i = 0; fields && i < fields->size(); ++i)
    removed += RemovePasswordValues(fields->GetMutableDictAt(i).Get(), ByteString(), 0, 0, &seen);
  return removed;
}
