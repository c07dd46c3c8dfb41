// The form's field tree as pages come and go; see tolva_form_fields.h.

#include "tolva_form_fields.h"

#include <utility>

#include "core/fpdfapi/parser/cpdf_object.h"
#include "core/fpdfapi/parser/cpdf_reference.h"
#include "core/fxcrt/bytestring.h"
#include "core/fxcrt/widestring.h"

namespace tolva_form_fields {
namespace {

// Walks the field tree depth first and adds a widget before anything below it. All the recursive
// calls share seen, so a field reached by two paths is collected once and a /Kids loop ends.
void CollectWidgets(const CPDF_Dictionary* field,
                    int depth,
                    std::set<const CPDF_Dictionary*>* seen,
                    std::vector<const CPDF_Dictionary*>* out) {
  // The order of the tests matters: null never enters seen, and neither does a field turned away
  // for its depth, so a shorter path can still reach it.
  if (!field || depth > kMaxFieldDepth || !seen->insert(field).second)
    return;
  if (IsWidget(field))
    out->push_back(field);
  RetainPtr<const CPDF_Array> kids = field->GetArrayFor("Kids");
  for (size_t i = 0; kids && i < kids->size(); ++i)
    CollectWidgets(kids->GetDictAt(i).Get(), depth + 1, seen, out);
}

// The distinct root fields of the page's widgets, in the order of the page's annotations.
std::vector<RetainPtr<CPDF_Dictionary>> PageRootFields(const CPDF_Dictionary* page) {
  std::vector<RetainPtr<CPDF_Dictionary>> roots;
  std::set<const CPDF_Dictionary*> seen;
  for (RetainPtr<CPDF_Dictionary>& widget : PageWidgets(page)) {
    RetainPtr<CPDF_Dictionary> root = RootField(std::move(widget));
    // Radio buttons that share one parent all lead to the same root; only the first insert
    // succeeds. A widget whose /Parent chain loops or runs too long has a null root and is
    // skipped.
    if (root && seen.insert(root.Get()).second)
      roots.push_back(std::move(root));
  }
  return roots;
}

// Whether |field| is a field at all rather than a widget annotation that belongs to none.
bool IsField(const CPDF_Dictionary* field) {
  // Looking only at the dictionary's own keys is enough here because the caller passes roots,
  // which have no /Parent to inherit from.
  return field->KeyExist("T") || field->KeyExist("FT") || field->KeyExist("Kids");
}

bool RemoveFrom(CPDF_Array* array, const CPDF_Dictionary* dict) {
  bool removed = false;
  // Runs backwards so that a removal doesn't shift entries still to be visited: with three
  // entries, i is 2, 1, 0. Every duplicate entry goes, yet the result is one true, so a field
  // counts once.
  for (size_t i = array ? array->size() : 0; i-- > 0;) {
    if (array->GetDirectObjectAt(i).Get() == dict) {
      array->RemoveAt(i);
      removed = true;
    }
  }
  return removed;
}

// The field among |field|'s kids whose partial name is |name|.
RetainPtr<CPDF_Dictionary> NamedKid(CPDF_Dictionary* field, const WideString& name) {
  RetainPtr<CPDF_Array> kids = field->GetMutableArrayFor("Kids");
  for (size_t i = 0; kids && i < kids->size(); ++i) {
    RetainPtr<CPDF_Dictionary> kid = kids->GetMutableDictAt(i);
    // Widgets are passed over because kids can't be joined into them. The /T test keeps a nameless
    // kid from matching an empty name.
    if (kid && !IsWidget(kid.Get()) && kid->KeyExist("T") && kid->GetUnicodeTextFor("T") == name)
      return kid;
  }
  return nullptr;
}

// Links both ways, /Parent up and /Kids down, by object number, which is why the callers turn away
// kids numbered 0. The old parent's /Kids isn't touched, so JoinInto can call this while looping
// over that array.
void Adopt(CPDF_Document* doc, CPDF_Dictionary* parent, CPDF_Dictionary* kid) {
  RetainPtr<CPDF_Array> kids = parent->GetMutableArrayFor("Kids");
  if (!kids)
    kids = parent->SetNewFor<CPDF_Array>("Kids");
  kid->SetNewFor<CPDF_Reference>("Parent", doc, parent->GetObjNum());
  if (!Holds(kids.Get(), kid))
    kids->AppendNew<CPDF_Reference>(doc, kid->GetObjNum());
}

// A missing /V is carried over too: the field loses its old value instead of keeping one that the
// copy didn't have.
void TakeValue(CPDF_Dictionary* field, const CPDF_Dictionary* from) {
  if (RetainPtr<const CPDF_Object> value = from->GetObjectFor("V"))
    field->SetFor("V", value->Clone());
  else
    field->RemoveFor("V");
}

// If the copy has kids "a" and "b" and the listed field has only "a", the two "a" fields are
// joined one level down and "b" is adopted whole.
void JoinInto(CPDF_Document* doc, CPDF_Dictionary* listed, CPDF_Dictionary* copy, int depth) {
  TakeValue(listed, copy);
  RetainPtr<CPDF_Array> kids = copy->GetMutableArrayFor("Kids");
  for (size_t i = 0; kids && i < kids->size(); ++i) {
    RetainPtr<CPDF_Dictionary> kid = kids->GetMutableDictAt(i);
    if (!kid || !kid->GetObjNum() || kid.Get() == listed)
      continue;
    RetainPtr<CPDF_Dictionary> same = IsWidget(kid.Get()) || !kid->KeyExist("T")
                                          ? nullptr
                                          : NamedKid(listed, kid->GetUnicodeTextFor("T"));
    // A kid already below the listed field finds itself here; Adopt then only resets its /Parent,
    // as Holds prevents a second entry. At the depth limit a kid is adopted instead of descended
    // into.
    if (same && depth < kMaxFieldDepth && same != kid)
      JoinInto(doc, same.Get(), kid.Get(), depth + 1);
    else
      Adopt(doc, listed, kid.Get());
  }
}

}  // namespace

bool JoinField(CPDF_Document* doc, CPDF_Dictionary* listed, CPDF_Dictionary* copy) {
  // Every test comes before the first write, so false leaves both trees as they were.
  if (!doc || !listed || !copy || listed == copy || IsWidget(listed) || !listed->GetObjNum() || !copy->GetObjNum())
    return false;
  if (IsWidget(copy)) {
    // A field with its one widget in one dictionary: the widget joins, its value goes to the field.
    TakeValue(listed, copy);
    // Must follow TakeValue, which reads /V from the copy. If a /T of "city" stayed, the widget
    // would be a separate field "city.city" below "city".
    for (const char* key : {"T", "V", "DV", "Kids"})
      copy->RemoveFor(key);
    Adopt(doc, listed, copy);
    return true;
  }
  JoinInto(doc, listed, copy, 0);
  return true;
}

bool IsWidget(const CPDF_Dictionary* dict) {
  return dict && dict->GetNameFor("Subtype") == "Widget";
}

std::vector<RetainPtr<CPDF_Dictionary>> PageWidgets(const CPDF_Dictionary* page) {
  std::vector<RetainPtr<CPDF_Dictionary>> widgets;
  RetainPtr<const CPDF_Array> annots = page ? page->GetArrayFor("Annots") : nullptr;
  for (size_t i = 0; annots && i < annots->size(); ++i) {
    RetainPtr<const CPDF_Dictionary> annot = annots->GetDictAt(i);
    if (IsWidget(annot.Get()))
      widgets.push_back(pdfium::WrapRetain(const_cast<CPDF_Dictionary*>(annot.Get())));
  }
  return widgets;
}

// The limit counts dictionaries, widget included: a chain of 64 still yields its root, one of 65
// yields null. A /Parent loop yields null as well.
RetainPtr<CPDF_Dictionary> RootField(RetainPtr<CPDF_Dictionary> widget) {
  std::set<const CPDF_Dictionary*> seen;
  RetainPtr<CPDF_Dictionary> field = std::move(widget);
  for (int depth = 0; field && depth < kMaxFieldDepth; ++depth) {
    if (!seen.insert(field.Get()).second)
      return nullptr;
    RetainPtr<CPDF_Dictionary> parent = field->GetMutableDictFor("Parent");
    if (!parent)
      return field;
    field = std::move(parent);
  }
  return nullptr;
}

RetainPtr<CPDF_Array> FieldsArray(CPDF_Document* doc, bool create) {
  RetainPtr<CPDF_Dictionary> root = doc->GetMutableRoot();
  if (!root)
    return nullptr;
  RetainPtr<CPDF_Dictionary> form = root->GetMutableDictFor("AcroForm");
  if (!form) {
    if (!create)
      return nullptr;
    form = doc->NewIndirect<CPDF_Dictionary>();
    root->SetNewFor<CPDF_Reference>("AcroForm", doc, form->GetObjNum());
  }
  RetainPtr<CPDF_Array> fields = form->GetMutableArrayFor("Fields");
  if (!fields && create)
    fields = form->SetNewFor<CPDF_Array>("Fields");
  return fields;
}

bool Holds(const CPDF_Array* array, const CPDF_Dictionary* dict) {
  for (size_t i = 0; array && i < array->size(); ++i) {
    if (array->GetDirectObjectAt(i).Get() == dict)
      return true;
  }
  return false;
}

// The set holds plain pointers that retain nothing, so it is only good while the document keeps
// these dictionaries.
std::set<const CPDF_Dictionary*> WidgetsInPageTree(CPDF_Document* doc) {
  std::set<const CPDF_Dictionary*> widgets;
  const int count = doc->GetPageCount();
  for (int i = 0; i < count; ++i) {
    for (const RetainPtr<CPDF_Dictionary>& widget : PageWidgets(doc->GetPageDictionary(i).Get()))
      widgets.insert(widget.Get());
  }
  return widgets;
}

bool HasWidgetIn(const CPDF_Dictionary* field, const std::set<const CPDF_Dictionary*>& widgets) {
  std::set<const CPDF_Dictionary*> seen;
  std::vector<const CPDF_Dictionary*> below;
  CollectWidgets(field, 0, &seen, &below);
  for (const CPDF_Dictionary* widget : below) {
    if (widgets.count(widget))
      return true;
  }
  return false;
}

int DetachPageFields(CPDF_Document* doc, const CPDF_Dictionary* page) {
  RetainPtr<CPDF_Array> fields = FieldsArray(doc, false);
  if (!fields)
    return 0;
  const std::vector<RetainPtr<CPDF_Dictionary>> roots = PageRootFields(page);
  if (roots.empty())
    return 0;
  // The page must already be out of the tree, or its own widgets would count as live and keep its
  // fields listed. The walk over all pages is done once for all roots.
  const std::set<const CPDF_Dictionary*> live = WidgetsInPageTree(doc);
  int detached = 0;
  for (const RetainPtr<CPDF_Dictionary>& root : roots) {
    if (HasWidgetIn(root.Get(), live))
      continue;
    // The calculation order keeps naming it, so that it is whole again when the page comes back;
    // a clean save drops what it names outside the field tree.
    if (RemoveFrom(fields.Get(), root.Get()))
      ++detached;
  }
  return detached;
}

int AttachPageFields(CPDF_Document* doc, const CPDF_Dictionary* page) {
  std::vector<RetainPtr<CPDF_Dictionary>> roots = PageRootFields(page);
  if (roots.empty())
    return 0;
  // Asked for only after a root was found, so a page without widgets doesn't give the document an
  // empty form.
  RetainPtr<CPDF_Array> fields = FieldsArray(doc, true);
  if (!fields)
    return 0;
  std::set<ByteString> listed;
  for (size_t i = 0; i < fields->size(); ++i) {
    if (RetainPtr<const CPDF_Dictionary> field = fields->GetDictAt(i); field && field->KeyExist("T"))
      listed.insert(field->GetByteStringFor("T"));
  }
  int attached = 0;
  // With "name" listed and a page bringing "name" and "date", only "date" is appended and the
  // result is 1. Names are recorded as they are added, so of two roots on the page with one name
  // the first wins; roots without /T skip that test.
  for (const RetainPtr<CPDF_Dictionary>& root : roots) {
    if (!root->GetObjNum() || !IsField(root.Get()) || Holds(fields.Get(), root.Get()))
      continue;
    // Two listed fields of one name would become one field.
    if (root->KeyExist("T") && !listed.insert(root->GetByteStringFor("T")).second)
      continue;
    fields->AppendNew<CPDF_Reference>(doc, root->GetObjNum());
    ++attached;
  }
  return attached;
}

}  // namespace tolva_form_fields
