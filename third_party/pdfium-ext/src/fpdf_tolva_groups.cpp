// Changing what a form XObject draws; see fpdf_tolva_groups.h.

#include "fpdf_tolva_groups.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "core/fpdfapi/edit/cpdf_pagecontentgenerator.h"
#include "core/fpdfapi/font/cpdf_font.h"
#include "core/fpdfapi/page/cpdf_form.h"
#include "core/fpdfapi/page/cpdf_formobject.h"
#include "core/fpdfapi/page/cpdf_page.h"
#include "core/fpdfapi/page/cpdf_pageobject.h"
#include "core/fpdfapi/page/cpdf_textobject.h"
#include "core/fpdfapi/parser/cpdf_array.h"
#include "core/fpdfapi/parser/cpdf_dictionary.h"
#include "core/fpdfapi/parser/cpdf_document.h"
#include "core/fpdfapi/parser/cpdf_name.h"
#include "core/fpdfapi/parser/cpdf_number.h"
#include "core/fpdfapi/parser/cpdf_reference.h"
#include "core/fpdfapi/parser/cpdf_stream.h"
#include "core/fpdfapi/parser/fpdf_parser_utility.h"
#include "core/fpdfapi/parser/object_tree_traversal_util.h"
#include "core/fxcrt/bytestring.h"
#include "core/fxcrt/fx_string_wrappers.h"
#include "core/fxcrt/retain_ptr.h"
#include "fpdfsdk/cpdfsdk_helpers.h"
#include "public/fpdfview.h"

namespace {

// PDFium parses forms no deeper than 40; a walk of a page's forms stops a little beyond that.
constexpr int kMaxFormDepth = 64;

// The resource types whose names the content generator writes; only these are made the form's own
// and pruned. Patterns, shadings and colour spaces are named by what the objects carry and stay.
constexpr const char* kWrittenResourceTypes[] = {"ExtGState", "Font", "XObject"};

uint32_t ReferencedObjNum(const CPDF_Object* value) {
  const CPDF_Reference* ref = value ? value->AsReference() : nullptr;
  return ref ? ref->GetRefObjNum() : 0;
}

uint32_t FormStreamObjNum(const CPDF_FormObject* form_object) {
  RetainPtr<const CPDF_Stream> stream = form_object->form() ? form_object->form()->GetStream() : nullptr;
  return stream ? stream->GetObjNum() : 0;
}

// How many form objects of |holder|, at any depth, draw the stream |objnum|.
int CountDraws(const CPDF_PageObjectHolder* holder, uint32_t objnum, int depth) {
  if (!holder || depth > kMaxFormDepth)
    return 0;
  int count = 0;
  for (const auto& object : *holder) {
    const CPDF_FormObject* form_object = object->AsForm();
    if (!form_object)
      continue;
    if (FormStreamObjNum(form_object) == objnum)
      ++count;
    count += CountDraws(form_object->form(), objnum, depth + 1);
  }
  return count;
}

// Whether |value| (a direct object or a reference) is one that only its container refers to.
bool IsSingleUse(const CPDF_Object* value, const std::set<uint32_t>& shared) {
  const uint32_t objnum = ReferencedObjNum(value);
  return !objnum || !shared.count(objnum);
}

// Whether the stream |objnum| can be reached only through the holder's own resources: the holder
// names it in an /XObject dictionary of its own that nothing else shares, and nothing else in the
// document refers to the stream.
bool OnlyHolderReaches(const CPDF_Dictionary* holder_dict, uint32_t objnum, const std::set<uint32_t>& shared) {
  if (shared.count(objnum))
    return false;
  RetainPtr<const CPDF_Object> resources = holder_dict->GetObjectFor("Resources");
  if (!resources || !IsSingleUse(resources.Get(), shared))
    return false;
  RetainPtr<const CPDF_Dictionary> resources_dict = ToDictionary(resources->GetDirect());
  RetainPtr<const CPDF_Object> xobjects = resources_dict ? resources_dict->GetObjectFor("XObject") : nullptr;
  if (!xobjects || !IsSingleUse(xobjects.Get(), shared))
    return false;
  RetainPtr<const CPDF_Dictionary> xobjects_dict = ToDictionary(xobjects->GetDirect());
  if (!xobjects_dict)
    return false;
  CPDF_DictionaryLocker locker(xobjects_dict);
  for (const auto& entry : locker) {
    if (ReferencedObjNum(entry.second.Get()) == objnum)
      return true;
  }
  return false;
}

// The index of |object| in |holder|, or -1.
int IndexIn(const CPDF_PageObjectHolder* holder, const CPDF_PageObject* object) {
  for (size_t i = 0; i < holder->GetPageObjectCount(); ++i) {
    if (holder->GetPageObjectByIndex(i) == object)
      return static_cast<int>(i);
  }
  return -1;
}

// A form object that draws a copy of |old|'s stream and holds |old|'s page objects, with |old|'s
// matrix, states, marks and name; |old|'s form is left empty.
std::unique_ptr<CPDF_FormObject> CopyFormObject(CPDF_Document* doc, CPDF_FormObject* old) {
  CPDF_Form* old_form = old->form();
  RetainPtr<const CPDF_Stream> stream = old_form->GetStream();
  RetainPtr<CPDF_Stream> copy = ToStream(stream->Clone());
  if (!copy)
    return nullptr;
  doc->AddIndirectObject(copy);
  auto form = std::make_unique<CPDF_Form>(doc, old_form->GetMutablePageResources(), std::move(copy),
                                          old_form->GetMutableResources().Get());
  form->SetBackgroundAlphaNeeded(old_form->BackgroundAlphaNeeded());
  for (const CFX_FloatRect& box : old_form->GetMaskBoundingBoxes())
    form->AddImageMaskBoundingBox(box);
  while (old_form->GetPageObjectCount() > 0) {
    std::unique_ptr<CPDF_PageObject> moved = old_form->RemovePageObject(old_form->GetPageObjectByIndex(0));
    if (!moved)
      break;
    form->AppendPageObject(std::move(moved));
  }
  auto made = std::make_unique<CPDF_FormObject>(old->GetContentStream(), std::move(form), old->form_matrix());
  made->mutable_clip_path() = old->clip_path();
  made->mutable_general_state() = old->general_state();
  made->mutable_graph_state() = old->graph_state();
  made->mutable_color_state() = old->color_state();
  made->mutable_text_state() = old->text_state();
  made->SetContentMarks(*old->GetContentMarks());
  made->SetResourceName(old->GetResourceName());
  made->SetOriginalRect(old->GetOriginalRect());
  made->SetIsActive(old->IsActive());
  made->CalcBoundingBox();
  made->SetDirty(true);
  return made;
}

// Text set with character or word spacing, which the content generator does not write: the
// spacing goes into the positions of the glyphs, so that they stay where they are.
void PinSpacedText(CPDF_TextObject* text) {
  const float char_space = text->text_state().GetCharSpace();
  const float word_space = text->text_state().GetWordSpace();
  if (char_space == 0 && word_space == 0)
    return;
  RetainPtr<CPDF_Font> font = text->GetFont();
  if (!font || font->IsVertWriting())
    return;
  const std::vector<float>& positions = text->GetCharPositions();
  std::vector<float> later(positions.size() > 1 ? positions.begin() + 1 : positions.end(), positions.end());
  text->mutable_text_state().SetCharSpace(0);
  text->mutable_text_state().SetWordSpace(0);
  if (!later.empty())
    text->SetAbsolutePositions(later);
  text->SetDirty(true);
}

// A name that |names| does not hold yet: the prefix and a number.
ByteString FreeName(CPDF_Dictionary* names, const char* prefix) {
  for (int n = 1;; ++n) {
    ByteString name = ByteString::Format("%s%d", prefix, n);
    if (!names->KeyExist(name.AsStringView()))
      return name;
  }
}

// The form's resources as a direct dictionary of its own, with its own dictionaries of the written
// types: changing them then changes nothing else that shared them.
RetainPtr<CPDF_Dictionary> OwnResources(CPDF_Form* form, CPDF_Dictionary* form_dict) {
  RetainPtr<const CPDF_Dictionary> current = form->GetResources();
  RetainPtr<CPDF_Dictionary> resources =
      current ? ToDictionary(current->Clone()) : pdfium::MakeRetain<CPDF_Dictionary>();
  if (!resources)
    return nullptr;
  for (const char* type : kWrittenResourceTypes) {
    RetainPtr<const CPDF_Object> entry = resources->GetObjectFor(type);
    if (!entry || !entry->AsReference())
      continue;
    RetainPtr<const CPDF_Dictionary> target = ToDictionary(entry->GetDirect());
    if (target)
      resources->SetFor(type, target->Clone());
    else
      resources->RemoveFor(type);
  }
  form_dict->SetFor("Resources", resources);
  form->SetResources(resources);
  return resources;
}

bool NeedsWriting(const CPDF_Form* form) {
  if (form->HasDirtyStreams())
    return true;
  for (const auto& object : *form) {
    if (object->IsDirty())
      return true;
  }
  return false;
}

bool GenerateForm(CPDF_Document* doc, CPDF_FormObject* form_object, int depth) {
  if (depth > kMaxFormDepth)
    return false;
  CPDF_Form* form = form_object->form();
  const uint32_t objnum = FormStreamObjNum(form_object);
  RetainPtr<CPDF_Stream> stream = objnum ? ToStream(doc->GetMutableIndirectObject(objnum)) : nullptr;
  if (!form || !stream || stream.Get() != form->GetStream().Get())
    return false;
  // Forms inside that changed are written first: the generator would write them through the
  // page's path, which knows no form streams.
  for (const auto& object : *form) {
    CPDF_FormObject* inner = object->AsForm();
    if (inner && inner->form() && NeedsWriting(inner->form()) && !GenerateForm(doc, inner, depth + 1))
      return false;
  }

  RetainPtr<CPDF_Dictionary> dict = stream->GetMutableDict();
  RetainPtr<CPDF_Dictionary> resources = OwnResources(form, dict.Get());
  if (!resources)
    return false;
  // The objects were parsed with the form's matrix applied: written as they are, the matrix would
  // apply twice.
  const CFX_Matrix matrix = dict->GetMatrixFor("Matrix");
  if (!matrix.IsIdentity()) {
    if (dict->GetArrayFor("BBox"))
      dict->SetRectFor("BBox", matrix.TransformRect(dict->GetRectFor("BBox")));
    dict->RemoveFor("Matrix");
  }
  for (const auto& object : *form) {
    if (CPDF_TextObject* text = object->AsText())
      PinSpacedText(text);
  }

  // What the drawing state is where the form starts is the state of whatever draws it; the
  // objects are written against the defaults, as on a page.
  RetainPtr<CPDF_Dictionary> states = resources->GetOrCreateDictFor("ExtGState");
  auto defaults = doc->NewIndirect<CPDF_Dictionary>();
  defaults->SetNewFor<CPDF_Number>("ca", 1.0f);
  defaults->SetNewFor<CPDF_Number>("CA", 1.0f);
  defaults->SetNewFor<CPDF_Name>("BM", "Normal");
  const ByteString defaults_name = FreeName(states.Get(), "FXD");
  states->SetNewFor<CPDF_Reference>(defaults_name, doc, defaults->GetObjNum());

  fxcrt::ostringstream buf;
  buf << "0 0 0 RG 0 0 0 rg 1 w 0 J 0 j [] 0 d 0 Tc 0 Tw 100 Tz 0 Ts /" << PDF_NameEncode(defaults_name)
      << " gs\n";
  {
    CPDF_PageContentGenerator generator(form);
    generator.ProcessPageObjects(&buf);
  }
  stream->SetDataFromStringstreamAndRemoveFilter(&buf);

  // Only what the written content names stays in the resources, so that nothing the form no
  // longer draws is kept in the file through them.
  std::map<ByteString, std::set<ByteString>> used;
  used["ExtGState"].insert(defaults_name);
  for (const auto& object : *form) {
    const ByteString& name = object->GetResourceName();
    if (!name.IsEmpty()) {
      if (object->IsText())
        used["Font"].insert(name);
      else if (object->IsImage() || object->IsForm())
        used["XObject"].insert(name);
    }
    for (const ByteString& state : object->GetGraphicsResourceNames())
      used["ExtGState"].insert(state);
  }
  for (const char* type : kWrittenResourceTypes) {
    RetainPtr<CPDF_Dictionary> names = resources->GetMutableDictFor(type);
    if (!names)
      continue;
    for (const ByteString& key : names->GetKeys()) {
      if (!used[type].count(key))
        names->RemoveFor(key.AsStringView());
    }
  }

  form->TakeDirtyStreams();
  form_object->CalcBoundingBox();
  return true;
}

}  // namespace

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_FormObjMakeOwn(FPDF_DOCUMENT document,
                                                      FPDF_PAGE page,
                                                      FPDF_PAGEOBJECT parent,
                                                      FPDF_PAGEOBJECT form_object,
                                                      FPDF_BOOL must_copy,
                                                      FPDF_PAGEOBJECT* result) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  CPDF_Page* pdf_page = CPDFPageFromFPDFPage(page);
  CPDF_PageObject* object = CPDFPageObjectFromFPDFPageObject(form_object);
  CPDF_FormObject* form = object ? object->AsForm() : nullptr;
  if (!doc || !pdf_page || !form || !form->form() || !result)
    return -1;
  CPDF_PageObjectHolder* holder = pdf_page;
  if (parent) {
    CPDF_PageObject* parent_object = CPDFPageObjectFromFPDFPageObject(parent);
    CPDF_FormObject* parent_form = parent_object ? parent_object->AsForm() : nullptr;
    if (!parent_form || !parent_form->form())
      return -1;
    holder = parent_form->form();
  }
  const int index = IndexIn(holder, form);
  const uint32_t objnum = FormStreamObjNum(form);
  if (index < 0 || !objnum)
    return -1;

  if (!must_copy) {
    const std::set<uint32_t> shared = GetObjectsWithMultipleReferences(doc);
    RetainPtr<const CPDF_Dictionary> holder_dict = holder->GetDict();
    if (holder_dict && OnlyHolderReaches(holder_dict.Get(), objnum, shared) &&
        CountDraws(pdf_page, objnum, 0) == 1) {
      *result = form_object;
      return 0;
    }
  }

  std::unique_ptr<CPDF_FormObject> made = CopyFormObject(doc, form);
  if (!made)
    return -1;
  CPDF_FormObject* made_raw = made.get();
  std::unique_ptr<CPDF_PageObject> old = holder->RemovePageObject(form);
  if (!old || !holder->InsertPageObjectAtIndex(static_cast<size_t>(index), std::move(made)))
    return -1;
  *result = FPDFPageObjectFromCPDFPageObject(made_raw);
  return 1;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_FormObjInsertObject(FPDF_PAGEOBJECT form_object,
                                                                 FPDF_PAGEOBJECT page_object,
                                                                 unsigned long index) {
  CPDF_PageObject* object = CPDFPageObjectFromFPDFPageObject(form_object);
  CPDF_FormObject* form = object ? object->AsForm() : nullptr;
  CPDF_PageObject* inserted = CPDFPageObjectFromFPDFPageObject(page_object);
  if (!form || !form->form() || !inserted || index > form->form()->GetPageObjectCount())
    return false;
  if (!form->form()->InsertPageObjectAtIndex(index, std::unique_ptr<CPDF_PageObject>(inserted)))
    return false;
  inserted->SetDirty(true);
  return true;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_FormObjGenerateContent(FPDF_DOCUMENT document,
                                                                    FPDF_PAGEOBJECT form_object) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  CPDF_PageObject* object = CPDFPageObjectFromFPDFPageObject(form_object);
  CPDF_FormObject* form = object ? object->AsForm() : nullptr;
  if (!doc || !form)
    return false;
  return GenerateForm(doc, form, 0);
}
