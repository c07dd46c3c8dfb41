// Redaction entry points that the published API lacks; see fpdf_tolva_redact.h.

#include "fpdf_tolva_redact.h"

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "core/fpdfapi/font/cpdf_font.h"
#include "core/fpdfapi/page/cpdf_form.h"
#include "core/fpdfapi/page/cpdf_formobject.h"
#include "core/fpdfapi/page/cpdf_image.h"
#include "core/fpdfapi/page/cpdf_imageobject.h"
#include "core/fpdfapi/page/cpdf_page.h"
#include "core/fpdfapi/page/cpdf_pageobject.h"
#include "core/fpdfapi/parser/cpdf_array.h"
#include "core/fpdfapi/parser/cpdf_dictionary.h"
#include "core/fpdfapi/parser/cpdf_document.h"
#include "core/fpdfapi/parser/cpdf_number.h"
#include "core/fpdfapi/parser/cpdf_object.h"
#include "core/fpdfapi/parser/cpdf_parser.h"
#include "core/fpdfapi/parser/cpdf_reference.h"
#include "core/fpdfapi/parser/cpdf_stream.h"
#include "core/fpdftext/cpdf_textpage.h"
#include "core/fxcrt/bytestring.h"
#include "core/fxcrt/compiler_specific.h"
#include "core/fxcrt/retain_ptr.h"
#include "fpdfsdk/cpdfsdk_helpers.h"
#include "public/fpdfview.h"

namespace {

// Deeper than any real field or structure tree; guards against loops in hostile files.
constexpr int kMaxTreeDepth = 256;

// Object number of a value that is a reference, or 0 for null and for a direct value. No real
// object has number 0, so callers use it as "none".
uint32_t ReferencedObjNum(const CPDF_Object* value) {
  const CPDF_Reference* ref = value ? value->AsReference() : nullptr;
  return ref ? ref->GetRefObjNum() : 0;
}

// Tells which stream an image or form object draws. Other object kinds, missing data and a stream
// that is not an indirect object all give 0.
uint32_t StreamObjNum(const CPDF_PageObject* object) {
  if (!object)
    return 0;
  if (const CPDF_ImageObject* image = object->AsImage()) {
    RetainPtr<CPDF_Image> data = image->GetImage();
    RetainPtr<const CPDF_Stream> stream = data ? data->GetStream() : nullptr;
    return stream ? stream->GetObjNum() : 0;
  }
  if (const CPDF_FormObject* form = object->AsForm()) {
    RetainPtr<const CPDF_Stream> stream = form->form() ? form->form()->GetStream() : nullptr;
    return stream ? stream->GetObjNum() : 0;
  }
  return 0;
}

// Every object reachable from the document's trailer (or its catalog), each visited once, with the
// container that holds it: |visit| sees each dictionary entry and each array element.
class ReachableWalk {
 public:
  using Visitor = std::function<void(const CPDF_Object* container, const CPDF_Object* value)>;

  // Breadth-first walk. The visitor gets each value as it is stored, with references unresolved,
  // so it can see which object number a container names; the walk resolves them itself to go on.
  static void Run(CPDF_Document* doc, const Visitor& visit) {
    // Keyed by address, so an object reached over several references is expanded once and cycles
    // end.
    std::set<const CPDF_Object*> seen;
    std::queue<RetainPtr<const CPDF_Object>> queue;
    if (CPDF_Parser* parser = doc->GetParser(); parser && parser->GetTrailer())
      queue.push(pdfium::WrapRetain(parser->GetTrailer()));
    else if (const CPDF_Dictionary* root = doc->GetRoot())
      queue.push(pdfium::WrapRetain(root));
    // Pushed in addition to the starting point. If the trailer leads to the same dictionary, the
    // seen set drops the second copy.
    if (RetainPtr<const CPDF_Dictionary> info = doc->GetInfo())
      queue.push(info);
    const auto follow = [&queue](RetainPtr<const CPDF_Object> value) {
      if (!value)
        return;
      if (value->AsReference()) {
        if (RetainPtr<const CPDF_Object> direct = value->GetDirect())
          queue.push(std::move(direct));
        return;
      }
      queue.push(std::move(value));
    };
    while (!queue.empty()) {
      RetainPtr<const CPDF_Object> object = queue.front();
      queue.pop();
      // Objects are marked when taken out of the queue, so one may be queued twice but is expanded
      // once.
      if (!object || !seen.insert(object.Get()).second)
        continue;
      if (const CPDF_Stream* stream = object->AsStream()) {
        // The stream's bytes are not looked at; its dictionary is visited as a container of its
        // own.
        queue.push(stream->GetDict());
      } else if (const CPDF_Array* array = object->AsArray()) {
        for (size_t i = 0; i < array->size(); ++i) {
          RetainPtr<const CPDF_Object> value = array->GetObjectAt(i);
          // The visit comes first, because follow takes the pointer over.
          visit(array, value.Get());
          follow(std::move(value));
        }
      } else if (const CPDF_Dictionary* dict = object->AsDictionary()) {
        // The dictionary is locked while it is iterated, so a visitor must not add or remove
        // entries in it.
        CPDF_DictionaryLocker locker(dict);
        for (const auto& entry : locker) {
          visit(dict, entry.second.Get());
          follow(entry.second);
        }
      }
    }
  }
};

// --- Annotations ----------------------------------------------------------------------------------

// The page's own /Annots: an array that is an indirect object could be shared with other pages, so
// the page gets a direct copy of it first.
RetainPtr<CPDF_Array> OwnAnnots(CPDF_Page* page) {
  RetainPtr<CPDF_Dictionary> page_dict = page->GetMutableDict();
  RetainPtr<CPDF_Array> annots = page_dict->GetMutableArrayFor("Annots");
  // A nonzero object number marks the array as an indirect object. A direct array already belongs
  // to this page alone and is returned as it is; null means the page has no annotations.
  if (annots && annots->GetObjNum()) {
    // The copy keeps its references as references, so its entries still resolve to the same
    // annotation dictionaries that the field tree and other annotations point to.
    RetainPtr<CPDF_Array> copy = ToArray(annots->Clone());
    page_dict->SetFor("Annots", copy);
    annots = std::move(copy);
  }
  return annots;
}

// Compares identity, not content. The lists hold no null entries, so a missing link looked up as
// null is not found.
bool Contains(const std::vector<RetainPtr<CPDF_Dictionary>>& dicts, const CPDF_Object* object) {
  for (const auto& dict : dicts) {
    if (dict.Get() == object)
      return true;
  }
  return false;
}

// Adds to |doomed| the annotations of |annots| that go with those already in it, until nothing
// more joins: pop-ups, the annotations that pop-ups belong to, and replies.
void AddCompanions(CPDF_Array* annots, std::vector<RetainPtr<CPDF_Dictionary>>* doomed) {
  // Repeats until a pass adds nothing, since order in the array is arbitrary. With C replying to B
  // and B to the doomed A, stored as C, B, A, the first pass adds B, the second C, and the third
  // ends the loop.
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < annots->size(); ++i) {
      RetainPtr<CPDF_Dictionary> dict = annots->GetMutableDictAt(i);
      if (!dict || Contains(*doomed, dict.Get()))
        continue;
      const bool is_popup = dict->GetNameFor("Subtype") == "Popup";
      // Links that this annotation holds itself: a reply names its target in /IRT, a pop-up its
      // owner in /Parent.
      bool joins = Contains(*doomed, dict->GetDictFor("IRT").Get()) ||
                   (is_popup && Contains(*doomed, dict->GetDictFor("Parent").Get()));
      // The same ties read from the other side, for files where only the doomed member holds the
      // link: its /Popup, or its /Parent if it is a pop-up.
      for (size_t k = 0; !joins && k < doomed->size(); ++k) {
        const CPDF_Dictionary* member = (*doomed)[k].Get();
        joins = member->GetDictFor("Popup").Get() == dict.Get() ||
                (member->GetNameFor("Subtype") == "Popup" && member->GetDictFor("Parent").Get() == dict.Get());
      }
      if (joins) {
        doomed->push_back(std::move(dict));
        grew = true;
      }
    }
  }
}

// Removes |node| from the array |kids|, compared by the object it resolves to. Returns whether it
// was there.
bool RemoveFromArray(CPDF_Array* kids, const CPDF_Object* node) {
  bool removed = false;
  // Runs from the end, so that a removal does not shift entries still to be compared, and repeated
  // entries all go. A null array counts as empty and gives false.
  for (size_t i = kids ? kids->size() : 0; i-- > 0;) {
    RetainPtr<const CPDF_Object> entry = kids->GetDirectObjectAt(i);
    if (entry.Get() == node) {
      kids->RemoveAt(i);
      removed = true;
    }
  }
  return removed;
}

void Empty(CPDF_Dictionary* dict) {
  // GetKeys hands back a list of its own, so entries can be removed while it is walked. The
  // dictionary object stays, and references left elsewhere then resolve to an empty one.
  for (const ByteString& key : dict->GetKeys())
    dict->RemoveFor(key.AsStringView());
}

// Takes |node| (a widget, or a field left without widgets) out of the form's field tree; a field
// whose last kid it was goes too, emptied, so that its value leaves the file.
void RemoveFromFieldTree(CPDF_Document* doc, CPDF_Dictionary* node, int depth) {
  if (depth > kMaxTreeDepth)
    return;
  RetainPtr<CPDF_Dictionary> root = doc->GetMutableRoot();
  RetainPtr<CPDF_Dictionary> form = root ? root->GetMutableDictFor("AcroForm") : nullptr;
  if (form) {
    // /Fields lists the top-level fields and /CO the calculation order. A node may stand in
    // either, in both or in neither, so the results are not checked.
    RemoveFromArray(form->GetMutableArrayFor("Fields").Get(), node);
    RemoveFromArray(form->GetMutableArrayFor("CO").Get(), node);
  }
  RetainPtr<CPDF_Dictionary> parent = node->GetMutableDictFor("Parent");
  // A node without a parent is top-level and is finished by the step above. The second test stops
  // a node that names itself as its parent.
  if (!parent || parent.Get() == node)
    return;
  RetainPtr<CPDF_Array> kids = parent->GetMutableArrayFor("Kids");
  // The parent goes only if this call took its last kid. A field with another widget left, perhaps
  // on another page, keeps its value.
  if (RemoveFromArray(kids.Get(), node) && kids->IsEmpty()) {
    // The recursion comes before the emptying because it reads the parent's own /Parent entry. For
    // a field with a single widget, the widget leaves /Kids, the field leaves /Fields, and then
    // the field is emptied. The widget itself is emptied by the caller.
    RemoveFromFieldTree(doc, parent.Get(), depth + 1);
    Empty(parent.Get());
  }
}

// --- Structure tree -------------------------------------------------------------------------------

class StructureScrubber {
 public:
  // Marked-content ids are unique within one page only, so an id counts as a match together with
  // the page's object number.
  StructureScrubber(uint32_t page_objnum, std::set<int> mcids)
      : page_objnum_(page_objnum), mcids_(std::move(mcids)) {}

  int Run(CPDF_Dictionary* tree_root) {
    // Page 0 means that no page is known yet. Elements inherit the page of their parent until one
    // names its own in /Pg.
    Visit(tree_root->GetMutableDirectObjectFor("K"), 0, 0);
    return changed_;
  }

 private:
  // Visits a /K value: an element, an array of kids, a marked-content id or reference. Returns
  // whether it holds marked content of the page with one of the ids, scrubbing every element on
  // the way down to it.
  bool Visit(RetainPtr<CPDF_Object> kid, uint32_t page, int depth) {
    if (!kid || depth > kMaxTreeDepth)
      return false;
    // A bare number is a marked-content id on the page inherited from the elements above it.
    if (const CPDF_Number* number = kid->AsNumber())
      return page == page_objnum_ && mcids_.count(number->GetInteger());
    if (CPDF_Array* array = kid->AsMutableArray()) {
      // An array met again while it is still being visited is a loop, and adds nothing.
      if (!visiting_.insert(array).second)
        return false;
      bool hit = false;
      // The visit stands before "|| hit", so that kids after the first match are still visited and
      // scrubbed.
      for (size_t i = 0; i < array->size(); ++i)
        hit = Visit(array->GetMutableDirectObjectAt(i), page, depth + 1) || hit;
      // Taken out again on the way back: the set holds the current path, not all that was seen. A
      // node shared by two parents is thus visited under both, perhaps with a different inherited
      // page.
      visiting_.erase(array);
      return hit;
    }
    CPDF_Dictionary* dict = kid->AsMutableDictionary();
    if (!dict || !visiting_.insert(dict).second)
      return false;
    // Read as an unresolved reference, because pages are compared by object number. It applies to
    // this dictionary and to what lies below it.
    if (const uint32_t own = ReferencedObjNum(dict->GetObjectFor("Pg").Get()))
      page = own;
    bool hit = false;
    const ByteString type = dict->GetNameFor("Type");
    if (type == "MCR") {
      hit = page == page_objnum_ && mcids_.count(dict->GetIntegerFor("MCID"));
    } else if (type != "OBJR") {
      // Object references hold no marked content and are left out above. Other dictionaries count
      // as elements, with or without a /Type.
      hit = Visit(dict->GetMutableDirectObjectFor("K"), page, depth + 1);
      if (hit) {
        bool removed = false;
        // RemoveFor stands first in the expression, so all three keys are removed even after one
        // was found.
        for (const char* key : {"ActualText", "Alt", "E"})
          removed = dict->RemoveFor(key) != nullptr || removed;
        // Counts elements, not texts: one that loses both /Alt and /ActualText adds 1. Reached a
        // second time, it has nothing left to remove and adds 0.
        changed_ += removed ? 1 : 0;
      }
    }
    visiting_.erase(dict);
    // Handing the hit upward makes the ancestors lose their texts too, since these may describe
    // the same content. With a section holding a paragraph holding id 3, a match on 3 scrubs the
    // paragraph and the section.
    return hit;
  }

  const uint32_t page_objnum_;
  const std::set<int> mcids_;
  // Arrays and dictionaries on the path from the root to the current kid.
  std::set<const CPDF_Object*> visiting_;
  int changed_ = 0;
};

}  // namespace

FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_TextGetCharCode(FPDF_TEXTPAGE text_page, int index) {
  CPDF_TextPage* page = CPDFTextPageFromFPDFTextPage(text_page);
  // An index out of range gives the same result as a character without a code, so callers need one
  // test.
  if (!page || index < 0 || index >= page->CountChars())
    return CPDF_Font::kInvalidCharCode;
  // A ligature the text page spells out keeps its code in every piece; a replacement text's
  // pieces and the characters the text page makes up have none.
  const CPDF_TextPage::CharInfo& info = page->GetCharInfo(index);
  if (info.char_type() == CPDF_TextPage::CharType::kGenerated)
    return CPDF_Font::kInvalidCharCode;
  return info.char_code();
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_PageObjCopyGraphicsState(FPDF_PAGEOBJECT from,
                                                                      FPDF_PAGEOBJECT to) {
  CPDF_PageObject* source = CPDFPageObjectFromFPDFPageObject(from);
  CPDF_PageObject* target = CPDFPageObjectFromFPDFPageObject(to);
  if (!source || !target)
    return false;
  // Clip path, general state and graph state are taken over. Color and text state are not, so the
  // target keeps its own.
  target->mutable_clip_path() = source->clip_path();
  target->mutable_general_state() = source->general_state();
  target->mutable_graph_state() = source->graph_state();
  // Marks the object as changed, so that the page's content is generated anew with the copied
  // state.
  target->SetDirty(true);
  return true;
}

FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_PageObjGetXObjectNumber(FPDF_PAGEOBJECT page_object) {
  return StreamObjNum(CPDFPageObjectFromFPDFPageObject(page_object));
}

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_DropUndrawnXObjects(FPDF_DOCUMENT document,
                                                           const unsigned int* object_numbers,
                                                           unsigned long count) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  // -1 reports unusable arguments, while 0 further down is a valid answer: nothing was dropped. A
  // null list is accepted when count is 0.
  if (!doc || (!object_numbers && count))
    return -1;
  std::set<uint32_t> targets;
  for (unsigned long i = 0; i < count; ++i) {
    // SAFETY: the caller passes |count| numbers.
    const uint32_t objnum = UNSAFE_BUFFERS(object_numbers[i]);
    // Number 0 must not become a target, because ReferencedObjNum returns it for values that are
    // no reference.
    if (objnum)
      targets.insert(objnum);
  }
  if (targets.empty())
    return 0;

  // The /XObject dictionaries of the page tree's resources, the pages' own and those the pages
  // inherit from the nodes above them (a node no page inherits from any more draws nothing).
  std::map<const CPDF_Dictionary*, RetainPtr<CPDF_Dictionary>> page_xobjects;
  // Object numbers that must stay: drawn by some page, or named outside the pages' /XObject
  // dictionaries.
  std::set<uint32_t> kept;
  const auto add_xobjects = [&](RetainPtr<CPDF_Dictionary> resources) -> RetainPtr<CPDF_Dictionary> {
    RetainPtr<CPDF_Dictionary> xobjects = resources ? resources->GetMutableDictFor("XObject") : nullptr;
    // Keyed by address, so a dictionary shared by several pages or also found on a tree node is
    // held once.
    if (xobjects)
      page_xobjects.emplace(xobjects.Get(), xobjects);
    return xobjects;
  };
  if (RetainPtr<CPDF_Dictionary> root = doc->GetMutableRoot()) {
    std::set<const CPDF_Dictionary*> seen;
    std::queue<std::pair<RetainPtr<CPDF_Dictionary>, int>> nodes;
    nodes.emplace(root->GetMutableDictFor("Pages"), 0);
    while (!nodes.empty()) {
      auto [node, depth] = nodes.front();
      nodes.pop();
      // Skips kids that are no dictionaries and nodes already seen, so a page tree with a loop
      // ends.
      if (!node || depth > kMaxTreeDepth || !seen.insert(node.Get()).second)
        continue;
      add_xobjects(node->GetMutableDictFor("Resources"));
      if (RetainPtr<CPDF_Array> kids = node->GetMutableArrayFor("Kids")) {
        for (size_t i = 0; i < kids->size(); ++i)
          nodes.emplace(kids->GetMutableDictAt(i), depth + 1);
      }
    }
  }
  for (int i = 0; i < doc->GetPageCount(); ++i) {
    RetainPtr<CPDF_Dictionary> page_dict = doc->GetMutablePageDictionary(i);
    if (!page_dict || !CPDF_Page::IsValidPageDictLoose(page_dict.Get()))
      continue;
    auto page = pdfium::MakeRetain<CPDF_Page>(doc, page_dict);
    // These are the resources in effect for the page, which may be inherited. The dictionary is
    // then already in the map, and adding it again changes nothing.
    RetainPtr<CPDF_Dictionary> xobjects = add_xobjects(page->GetMutableResources());
    if (!xobjects)
      continue;
    // Parsing a page is costly, so it is done only for pages whose /XObject dictionary names a
    // target.
    bool names_target = false;
    {
      CPDF_DictionaryLocker locker(xobjects);
      for (const auto& entry : locker)
        names_target = names_target || targets.count(ReferencedObjNum(entry.second.Get()));
    }
    if (!names_target)
      continue;
    // What the page draws itself; what it draws through a form, the form's resources name.
    page->ParseContent();
    // Text, paths and the like add 0 here. This does no harm, as 0 is ruled out before kept is
    // consulted.
    for (const auto& object : *page)
      kept.insert(StreamObjNum(object.get()));
  }

  // Finds the other uses of a target, such as a form's resources or an annotation's appearance. An
  // array as container gives a null dictionary, which the map does not hold, so a target named in
  // an array is kept as well.
  ReachableWalk::Run(doc, [&](const CPDF_Object* container, const CPDF_Object* value) {
    const uint32_t objnum = ReferencedObjNum(value);
    if (objnum && targets.count(objnum) && !page_xobjects.count(container->AsDictionary()))
      kept.insert(objnum);
  });

  std::set<uint32_t> dropped;
  for (auto& [unused, xobjects] : page_xobjects) {
    for (const ByteString& key : xobjects->GetKeys()) {
      const uint32_t objnum = ReferencedObjNum(xobjects->GetObjectFor(key.AsStringView()).Get());
      // Kept is asked by object number, so an image drawn on one page keeps its entries on the
      // other pages too.
      if (objnum && targets.count(objnum) && !kept.count(objnum)) {
        xobjects->RemoveFor(key.AsStringView());
        // A set, so an object counts once. With targets 12 and 15, 12 drawn on some page and 15
        // undrawn but named on two, both entries for 15 go and the result is 1. The objects
        // themselves are not deleted here.
        dropped.insert(objnum);
      }
    }
  }
  return static_cast<int>(dropped.size());
}

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_PurgeAnnots(FPDF_PAGE page, const int* indexes, unsigned long count) {
  CPDF_Page* pdf_page = CPDFPageFromFPDFPage(page);
  if (!pdf_page || (!indexes && count))
    return -1;
  RetainPtr<CPDF_Array> annots = OwnAnnots(pdf_page);
  if (!annots)
    return 0;
  // The indexes are turned into dictionaries before anything is removed, since each removal would
  // shift the indexes after it.
  std::vector<RetainPtr<CPDF_Dictionary>> doomed;
  for (unsigned long i = 0; i < count; ++i) {
    // SAFETY: the caller passes |count| indexes.
    const int index = UNSAFE_BUFFERS(indexes[i]);
    // An index out of range is passed over and does not fail the call.
    if (index < 0 || static_cast<size_t>(index) >= annots->size())
      continue;
    RetainPtr<CPDF_Dictionary> dict = annots->GetMutableDictAt(index);
    if (dict && !Contains(doomed, dict.Get()))
      doomed.push_back(std::move(dict));
  }
  AddCompanions(annots.Get(), &doomed);

  int removed = 0;
  for (const auto& dict : doomed) {
    RemoveFromArray(annots.Get(), dict.Get());
    // A widget also hangs in the form's field tree, which would keep it and its field's value
    // reachable after it has left the page.
    if (dict->GetNameFor("Subtype") == "Widget")
      RemoveFromFieldTree(pdf_page->GetDocument(), dict.Get(), 0);
    // Pop-ups belong to another annotation and are not counted. Purging a note with its pop-up and
    // one reply returns 2.
    if (dict->GetNameFor("Subtype") != "Popup")
      ++removed;
  }
  // A second loop, because the first still reads /Subtype and /Parent of the doomed dictionaries.
  // Emptying them takes their content away even where another object still refers to them.
  for (const auto& dict : doomed)
    Empty(dict.Get());
  return removed;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_RemovePagePrivateData(FPDF_PAGE page) {
  CPDF_Page* pdf_page = CPDFPageFromFPDFPage(page);
  if (!pdf_page)
    return false;
  RetainPtr<CPDF_Dictionary> dict = pdf_page->GetMutableDict();
  // Two statements on purpose: joined in one "||" expression, a page with a thumbnail would keep
  // its /PieceInfo.
  const bool had_thumb = dict->RemoveFor("Thumb") != nullptr;
  const bool had_piece_info = dict->RemoveFor("PieceInfo") != nullptr;
  return had_thumb || had_piece_info;
}

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_ScrubStructureTexts(FPDF_PAGE page, const int* mcids, unsigned long count) {
  CPDF_Page* pdf_page = CPDFPageFromFPDFPage(page);
  if (!pdf_page || (!mcids && count))
    return -1;
  std::set<int> ids;
  for (unsigned long i = 0; i < count; ++i) {
    // SAFETY: the caller passes |count| ids.
    const int id = UNSAFE_BUFFERS(mcids[i]);
    // Negative numbers are no marked-content ids and are dropped, as duplicates are by the set.
    if (id >= 0)
      ids.insert(id);
  }
  const uint32_t page_objnum = pdf_page->GetDict()->GetObjNum();
  RetainPtr<CPDF_Dictionary> root = pdf_page->GetDocument()->GetMutableRoot();
  RetainPtr<CPDF_Dictionary> tree = root ? root->GetMutableDictFor("StructTreeRoot") : nullptr;
  // The page's number must not be 0: the scrubber starts with 0 for "no page known", so ids
  // outside any page would match.
  if (ids.empty() || !page_objnum || !tree)
    return 0;
  return StructureScrubber(page_objnum, std::move(ids)).Run(tree.Get());
}
