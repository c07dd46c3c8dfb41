// The form's field tree as pages come and go (internal to Tolva's entry points). The catalog's
// /AcroForm /Fields lists the fields of the pages in the page tree: a page that leaves the tree
// takes the fields that have no widget left on another page with it, and brings them back when it
// returns. Readers (PDFium's form filler among them) join fields of the same full name into one,
// so a field that stayed listed after its page left would take over the value of a field of that
// name that comes in later.
#ifndef TOLVA_FORM_FIELDS_H_
#define TOLVA_FORM_FIELDS_H_

#include <set>
#include <vector>

#include "core/fpdfapi/parser/cpdf_array.h"
#include "core/fpdfapi/parser/cpdf_dictionary.h"
#include "core/fpdfapi/parser/cpdf_document.h"
#include "core/fxcrt/retain_ptr.h"

namespace tolva_form_fields {

// Deep enough for any real field tree; guards against loops.
inline constexpr int kMaxFieldDepth = 64;

bool IsWidget(const CPDF_Dictionary* dict);

// The widget annotations in |page|'s /Annots, in order.
std::vector<RetainPtr<CPDF_Dictionary>> PageWidgets(const CPDF_Dictionary* page);

// The top of the field tree above |widget| (following /Parent), the widget itself when it has no
// parent.
RetainPtr<CPDF_Dictionary> RootField(RetainPtr<CPDF_Dictionary> widget);

// The form's /Fields; with |create|, the form dictionary and the array are made when missing.
RetainPtr<CPDF_Array> FieldsArray(CPDF_Document* doc, bool create);

// Whether |array| holds |dict| (by the object its entries resolve to).
bool Holds(const CPDF_Array* array, const CPDF_Dictionary* dict);

// The widgets on the pages of the page tree.
std::set<const CPDF_Dictionary*> WidgetsInPageTree(CPDF_Document* doc);

// Whether |field| or a field below it is one of |widgets|.
bool HasWidgetIn(const CPDF_Dictionary* field, const std::set<const CPDF_Dictionary*>& widgets);

// Takes the fields of |page| (a page just taken out of the page tree) that have no widget on a page
// of the tree out of /Fields. Returns how many left.
int DetachPageFields(CPDF_Document* doc, const CPDF_Dictionary* page);

// Lists the fields of |page| (a page just put into the page tree) in /Fields again, unless a field
// of the same name is listed there. Returns how many came back.
int AttachPageFields(CPDF_Document* doc, const CPDF_Dictionary* page);

// Makes |copy|, the top of a field tree that came in with a page and is listed nowhere, part of
// |listed|, the listed field of the same name: the page is another version of a page whose widgets
// belong to |listed| (an edit undone), and one name is one field. The copy's widgets and the fields
// below it that |listed| lacks become kids of |listed|, fields below it of one name are joined the
// same way, and each joined field takes the copy's value (/V): what the page showed when it was
// copied. False, changing nothing, when |listed| is a widget itself (a field with one widget, on
// another page): a second widget cannot join it.
bool JoinField(CPDF_Document* doc, CPDF_Dictionary* listed, CPDF_Dictionary* copy);

}  // namespace tolva_form_fields

#endif  // TOLVA_FORM_FIELDS_H_
