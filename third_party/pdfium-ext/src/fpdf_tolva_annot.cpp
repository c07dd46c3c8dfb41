// Annotation entry points that the published API lacks; see fpdf_tolva_annot.h.

#include "fpdf_tolva_annot.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "core/fpdfapi/edit/cpdf_pagecontentgenerator.h"
#include "core/fpdfapi/page/cpdf_form.h"
#include "core/fpdfapi/page/cpdf_formobject.h"
#include "core/fpdfapi/page/cpdf_page.h"
#include "core/fpdfapi/page/cpdf_pageobject.h"
#include "core/fpdfapi/parser/cpdf_array.h"
#include "core/fpdfapi/parser/cpdf_dictionary.h"
#include "core/fpdfapi/parser/cpdf_document.h"
#include "core/fpdfapi/parser/cpdf_name.h"
#include "core/fpdfapi/parser/cpdf_null.h"
#include "core/fpdfapi/parser/cpdf_number.h"
#include "core/fpdfapi/parser/cpdf_object.h"
#include "core/fpdfapi/parser/cpdf_reference.h"
#include "core/fpdfapi/parser/cpdf_stream.h"
#include "core/fpdfapi/parser/cpdf_stream_acc.h"
#include "core/fpdfapi/parser/cpdf_string.h"
#include "core/fxcrt/bytestring.h"
#include "core/fxcrt/compiler_specific.h"
#include "core/fxcrt/fx_coordinates.h"
#include "core/fxcrt/fx_string_wrappers.h"
#include "core/fxcrt/retain_ptr.h"
#include "core/fxcrt/widestring.h"
#include "fpdfsdk/cpdfsdk_helpers.h"
#include "public/fpdfview.h"

namespace {

// Deep enough for any real key path; a path is a handful of keys.
constexpr size_t kMaxPathSteps = 8;

// Only /Type decides, so a dictionary without one passes as no page. Null gives false too, which
// is why callers test for null on their own. Besides guarding AnnotDict(), this is where
// ObjectCopier stops, so that a copy does not drag in the page tree.
bool IsPageLike(const CPDF_Dictionary* dict) {
  if (!dict)
    return false;
  const ByteString type = dict->GetNameFor("Type");
  return type == "Page" || type == "Pages" || type == "Catalog";
}

// The annotation dictionary |objnum| of |doc|: a dictionary with a /Subtype that is no page.
RetainPtr<CPDF_Dictionary> AnnotDict(CPDF_Document* doc, uint32_t objnum) {
  // Number 0 is what GetObjNum() gives for a direct object, so it names nothing that could be
  // looked up.
  if (!doc || !objnum)
    return nullptr;
  RetainPtr<CPDF_Dictionary> dict = ToDictionary(doc->GetOrParseIndirectObject(objnum));
  // GetNameFor() gives an empty string when the entry is missing or no name, so one test covers
  // both. Every entry point that takes an object number passes through this check before it reads
  // or writes.
  if (!dict || IsPageLike(dict.Get()) || dict->GetNameFor("Subtype").IsEmpty())
    return nullptr;
  return dict;
}

RetainPtr<CPDF_Dictionary> AnnotDict(FPDF_DOCUMENT document, uint32_t objnum) {
  return AnnotDict(CPDFDocumentFromFPDFDocument(document), objnum);
}

// Splits at slashes: "BS/W" gives the steps BS and W, "Contents" a single step. A null, empty or
// malformed path ("/BS", "BS//W", "BS/") gives no steps at all, which FindSlot() treats as
// failure.
std::vector<ByteString> SplitPath(FPDF_BYTESTRING path) {
  std::vector<ByteString> steps;
  if (!path)
    return steps;
  ByteString current;
  for (const char* p = path; *p; UNSAFE_BUFFERS(++p)) {
    if (*p == '/') {
      steps.push_back(current);
      current.clear();
    } else {
      current += *p;
    }
  }
  // The last key has no slash after it, so it is added here. For an empty path this adds one empty
  // step, which the check below then refuses.
  steps.push_back(current);
  for (const ByteString& step : steps) {
    if (step.IsEmpty())
      return {};
  }
  // A path that is too long is refused whole; cutting it short would read or write some other
  // entry.
  if (steps.size() > kMaxPathSteps)
    return {};
  return steps;
}

// The dictionary that holds the last key of |path|, and that key. To read, nothing is changed. To
// change or create a value, a dictionary on the way that is held by reference is first replaced by
// a copy of its own: files keep one /BS or /MK for many annotations, and changing it in place would
// change them all. To create, missing dictionaries on the way are made.
enum class SlotUse { kRead, kChange, kCreate };

// An empty |dict| means that the path led nowhere. The |key| need not be present in |dict|:
// writers create it, and FindValue() gets null for it.
struct Slot {
  RetainPtr<CPDF_Dictionary> dict;
  ByteString key;
};

// Walks every step but the last. For "BS/W" the loop runs once and the result is the /BS
// dictionary with the key W; for "Contents" it does not run and the result is the annotation
// itself.
Slot FindSlot(FPDF_DOCUMENT document, uint32_t objnum, FPDF_BYTESTRING path, SlotUse use) {
  RetainPtr<CPDF_Dictionary> dict = AnnotDict(document, objnum);
  const std::vector<ByteString> steps = SplitPath(path);
  if (!dict || steps.empty())
    return {};
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    RetainPtr<CPDF_Dictionary> next = dict->GetMutableDictFor(steps[i].AsStringView());
    if (next && use != SlotUse::kRead) {
      // GetMutableDictFor() has already followed a reference, so the raw entry is needed to tell a
      // dictionary held by reference from one written in place.
      RetainPtr<const CPDF_Object> held = dict->GetObjectFor(steps[i].AsStringView());
      if (held && held->IsReference()) {
        // The copy is written in place, so the next change finds a direct dictionary and edits it
        // without copying again. References inside the copy still lead to shared objects; those on
        // the path get the same treatment in the next rounds of the loop.
        next = ToDictionary(next->Clone());
        dict->SetFor(steps[i], next);
      }
    }
    // For reading and changing, a gap in the path ends the search, since there is nothing to read
    // or remove. An entry that is no dictionary counts as missing too, and kCreate puts a new
    // dictionary in its place.
    if (!next) {
      if (use != SlotUse::kCreate)
        return {};
      next = dict->SetNewFor<CPDF_Dictionary>(steps[i]);
    }
    dict = std::move(next);
  }
  return {std::move(dict), steps.back()};
}

// Follows a reference at the last key, so callers test the type of the value itself. Null stands
// alike for no annotation, a bad path and an absent key.
RetainPtr<const CPDF_Object> FindValue(FPDF_DOCUMENT document, uint32_t objnum, FPDF_BYTESTRING path) {
  Slot slot = FindSlot(document, objnum, path, SlotUse::kRead);
  if (!slot.dict)
    return nullptr;
  return slot.dict->GetDirectObjectFor(slot.key.AsStringView());
}

// Copies all numbers or none: with a null or too small |buffer| only the count comes back, so a
// caller can ask for the size first and call again. |buflen| counts numbers, not bytes. An empty
// array and a missing one both give 0.
unsigned long CopyNumbers(const CPDF_Array* array, float* buffer, unsigned long buflen) {
  if (!array)
    return 0;
  const unsigned long count = static_cast<unsigned long>(array->size());
  if (buffer && buflen >= count) {
    for (unsigned long i = 0; i < count; ++i) {
      // SAFETY: the caller passes a buffer of |buflen| numbers.
      UNSAFE_BUFFERS(buffer[i] = array->GetFloatAt(i));
    }
  }
  return count;
}

// The page's own /Annots, made safe to edit: an array that is an indirect object could be shared
// with other pages, so the page gets a direct copy of it first.
RetainPtr<CPDF_Array> EditableAnnots(CPDF_Page* page, bool create) {
  // Returns null only when the page has no array and |create| is false. Callers must use the
  // returned array and drop any pointer to /Annots they took before, as that may be the shared
  // one.
  RetainPtr<CPDF_Dictionary> page_dict = page->GetMutableDict();
  RetainPtr<CPDF_Array> annots = page_dict->GetMutableArrayFor("Annots");
  if (!annots) {
    if (!create)
      return nullptr;
    return page_dict->SetNewFor<CPDF_Array>("Annots");
  }
  // A number other than 0 marks an indirect array. Entries that are references stay references in
  // the copy, so the page still lists the same annotation objects. The copy has no number, so
  // later calls edit it as it is.
  if (annots->GetObjNum()) {
    RetainPtr<CPDF_Array> copy = ToArray(annots->Clone());
    page_dict->SetFor("Annots", copy);
    annots = std::move(copy);
  }
  return annots;
}

// Gives 0 for an entry that is no dictionary or is written directly in the array. Callers compare
// the result with a number other than 0, so such entries match nothing.
uint32_t EntryObjNum(CPDF_Array* annots, size_t index) {
  RetainPtr<CPDF_Object> entry = annots->GetMutableDirectObjectAt(index);
  const CPDF_Dictionary* dict = entry ? entry->AsDictionary() : nullptr;
  return dict ? dict->GetObjNum() : 0;
}

// The page's media box, its own or inherited; US Letter when neither is there.
CFX_FloatRect MediaBox(const CPDF_Dictionary* page) {
  RetainPtr<const CPDF_Dictionary> node(page);
  // Climbs from the page through /Parent and takes the first box of four elements. The bound of 64
  // nodes ends the walk in a file whose /Parent entries form a loop.
  for (int depth = 0; node && depth < 64; ++depth) {
    if (RetainPtr<const CPDF_Array> box = node->GetArrayFor("MediaBox"); box && box->size() == 4) {
      CFX_FloatRect rect = node->GetRectFor("MediaBox");
      // A box may name any two opposite corners; [612 792 0 0] becomes 0, 0, 612, 792 here.
      rect.Normalize();
      return rect;
    }
    node = node->GetDictFor("Parent");
  }
  return CFX_FloatRect(0, 0, 612, 792);
}

// Reads the number from the reference without loading the object it names. A missing entry or a
// value written in place gives 0.
uint32_t ReferencedObjNum(const CPDF_Dictionary* dict, ByteStringView key) {
  const CPDF_Reference* ref = dict ? ToReference(dict->GetObjectFor(key).Get()) : nullptr;
  return ref ? ref->GetRefObjNum() : 0;
}

// Whether |candidate| is the pop-up of the annotation |parent|: a pop-up whose /Parent is that
// annotation, or the one the annotation names as its /Popup.
bool IsPopupOf(const CPDF_Dictionary* candidate, const CPDF_Dictionary* parent) {
  if (!candidate || !parent || candidate->GetNameFor("Subtype") != "Popup")
    return false;
  // The test on |num| keeps a pop-up written directly in the array, with number 0, from matching a
  // parent without a /Popup reference, which also gives 0. The /Parent comparison has no such
  // test: callers pass a |parent| that was looked up by number, so its own number is not 0.
  const uint32_t num = candidate->GetObjNum();
  return ReferencedObjNum(candidate, "Parent") == parent->GetObjNum() ||
         (num && ReferencedObjNum(parent, "Popup") == num);
}

// Copies objects of one document into another, each at most once. References inside the copies
// are re-linked to the copies; references that must not be followed are cut.
class ObjectCopier {
 public:
  // Keeps plain pointers, so both documents must outlive the copier; its users here make it for
  // the length of one call.
  ObjectCopier(CPDF_Document* dest, CPDF_Document* src) : dest_(dest), src_(src) {}

  // Tells the copier of a copy the caller made itself. It must come before Link(): otherwise a
  // pop-up's /Parent would find no copy and be cut, and a plain reference to the object would copy
  // it a second time.
  void Seed(uint32_t src_num, uint32_t dest_num) { map_[src_num] = dest_num; }

  // Links the references inside |copy| (an object that now belongs to the destination), copying
  // what they name, until nothing is left to link.
  void Link(RetainPtr<CPDF_Object> copy) {
    // Copies found on the way join the end of the queue instead of being entered at once, so a
    // long chain of references does not deepen the call stack. The loop ends because Map() queues
    // a source object only the first time it meets it.
    pending_.push_back(std::move(copy));
    while (!pending_.empty()) {
      RetainPtr<CPDF_Object> next = std::move(pending_.front());
      pending_.pop_front();
      Fix(next.Get());
    }
  }

  // The destination's number for the source object |src_num| (copied on first use); 0 for objects
  // that are not copied.
  uint32_t Map(uint32_t src_num) {
    // Within one document the numbers are right already, so references keep leading to the shared
    // objects. A page turned into a form object in its own document takes this way.
    if (dest_ == src_)
      return src_num;
    auto it = map_.find(src_num);
    if (it != map_.end())
      return it->second;
    RetainPtr<const CPDF_Object> target = src_->GetOrParseIndirectObject(src_num);
    // With 0 returned, the caller cuts the reference. This is what keeps a link's destination from
    // bringing the page it names, and through its /Parent the whole page tree, into the other
    // document.
    if (!target || IsPageLike(target->AsDictionary()))
      return 0;
    RetainPtr<CPDF_Object> copy = target->Clone();
    const uint32_t dest_num = dest_->AddIndirectObject(copy);
    // Noted before the copy's own references are looked at, so that objects that refer to each
    // other end in a loop of copies: if A names B and B names A, the second lookup of A finds its
    // number here.
    map_[src_num] = dest_num;
    // The clone's references still carry source numbers, which in the destination may name quite
    // different objects. They are put right when Link() takes the copy from the queue.
    pending_.push_back(std::move(copy));
    return dest_num;
  }

 private:
  // Keys that lead out of the annotation: followed only to objects copied already.
  static bool IsBackLink(const ByteString& key) {
    return key == "P" || key == "Parent" || key == "IRT";
  }

  // Unlike Map(), never copies. The answer depends on what has been copied by then: a pop-up's
  // /Parent finds the annotation that was seeded, while /P, which names a page, finds nothing and
  // is cut.
  uint32_t MapBackLink(uint32_t src_num) {
    if (dest_ == src_)
      return src_num;
    auto it = map_.find(src_num);
    return it == map_.end() ? 0 : it->second;
  }

  // Goes down only into values nested directly in |object|; objects held by reference are left to
  // the queue. Names, numbers, strings and the like hold no references and need nothing.
  void Fix(CPDF_Object* object) {
    if (!object)
      return;
    switch (object->GetType()) {
      case CPDF_Object::kDictionary:
        FixDict(object->AsMutableDictionary());
        break;
      case CPDF_Object::kStream:
        FixDict(object->AsMutableStream()->GetMutableDict().Get());
        break;
      case CPDF_Object::kArray: {
        CPDF_Array* array = object->AsMutableArray();
        // A reference that cannot be kept becomes null instead of being removed, because places in
        // an array carry meaning. A destination [5 0 R /Fit] whose object 5 is a page becomes
        // [null /Fit], with /Fit still second.
        for (size_t i = 0; i < array->size(); ++i) {
          RetainPtr<CPDF_Object> item = array->GetMutableObjectAt(i);
          if (CPDF_Reference* ref = item ? item->AsMutableReference() : nullptr) {
            const uint32_t num = Map(ref->GetRefObjNum());
            if (num)
              ref->SetRef(dest_, num);
            else
              array->SetNewAt<CPDF_Null>(i);
          } else {
            Fix(item.Get());
          }
        }
        break;
      }
      default:
        break;
    }
  }

  void FixDict(CPDF_Dictionary* dict) {
    // Keys whose references map to 0. An entry can leave a dictionary without moving the others,
    // so no null is needed in its place as it is in arrays.
    std::vector<ByteString> cut;
    for (const ByteString& key : dict->GetKeys()) {
      RetainPtr<CPDF_Object> value = dict->GetMutableObjectFor(key.AsStringView());
      if (CPDF_Reference* ref = value ? value->AsMutableReference() : nullptr) {
        const uint32_t num = IsBackLink(key) ? MapBackLink(ref->GetRefObjNum()) : Map(ref->GetRefObjNum());
        if (num)
          ref->SetRef(dest_, num);
        else
          cut.push_back(key);
      } else if (IsBackLink(key) && value && value->IsDictionary()) {
        cut.push_back(key);  // a direct parent would be copied whole
      } else {
        Fix(value.Get());
      }
    }
    for (const ByteString& key : cut)
      dict->RemoveFor(key.AsStringView());
  }

  CPDF_Document* const dest_;
  CPDF_Document* const src_;
  // Source number to destination number, for each object copied or seeded. Map() and MapBackLink()
  // both go by it.
  std::map<uint32_t, uint32_t> map_;
  // Copies whose references still carry source numbers; empty again when Link() returns.
  std::deque<RetainPtr<CPDF_Object>> pending_;
};

}  // namespace

// The new annotation is on no page yet. The returned number is what FPDFTolva_InsertAnnot() needs
// to list it and what the setters take to fill it.
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_NewAnnot(FPDF_DOCUMENT document,
                                                         FPDF_BYTESTRING subtype) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  // An empty subtype is refused because AnnotDict() would not accept the dictionary afterwards,
  // and its number would be of no use.
  if (!doc || !subtype || !*subtype)
    return 0;
  auto dict = doc->NewIndirect<CPDF_Dictionary>();
  dict->SetNewFor<CPDF_Name>("Type", "Annot");
  dict->SetNewFor<CPDF_Name>("Subtype", ByteString(subtype));
  dict->SetNewFor<CPDF_Number>("F", 4);  // print
  return dict->GetObjNum();
}

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_GetAnnotObjectNumbers(FPDF_PAGE fpdf_page,
                                                             unsigned int* buffer,
                                                             int buflen) {
  CPDF_Page* page = CPDFPageFromFPDFPage(fpdf_page);
  if (!page)
    return 0;
  RetainPtr<CPDF_Array> annots = page->GetMutableAnnotsArray();
  if (!annots)
    return 0;
  std::vector<uint32_t> numbers;
  std::set<uint32_t> seen;
  for (size_t i = 0; i < annots->size(); ++i) {
    RetainPtr<CPDF_Object> entry = annots->GetMutableDirectObjectAt(i);
    const CPDF_Dictionary* dict = entry ? entry->AsDictionary() : nullptr;
    if (!dict || IsPageLike(dict))
      continue;
    if (!dict->GetObjNum()) {
      // Callers name annotations by object number, so one written directly in the array is made an
      // object of its own. Asking for the list can therefore change the document, but a second
      // call finds the same annotations with the same numbers.
      annots->ConvertToIndirectObjectAt(i, page->GetDocument());
      // The array now holds a reference in that place, so the dictionary is fetched again through
      // it, this time with its number.
      dict = ToDictionary(annots->GetDirectObjectAt(i).Get());
      if (!dict)
        continue;
    }
    // An annotation listed twice is reported once, at its first place.
    if (seen.insert(dict->GetObjNum()).second)
      numbers.push_back(dict->GetObjNum());
  }
  const int count = static_cast<int>(numbers.size());
  // |buflen| counts numbers. When the buffer is missing or too small nothing is written, and the
  // returned count says how many are needed.
  if (buffer && buflen >= count) {
    for (int i = 0; i < count; ++i) {
      // SAFETY: the caller passes a buffer of |buflen| numbers.
      UNSAFE_BUFFERS(buffer[i] = numbers[i]);
    }
  }
  return count;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_InsertAnnot(FPDF_PAGE fpdf_page,
                                                         unsigned int object_number,
                                                         int index) {
  CPDF_Page* page = CPDFPageFromFPDFPage(fpdf_page);
  if (!page)
    return false;
  CPDF_Document* doc = page->GetDocument();
  // Checked before EditableAnnots(), so that a bad number does not leave the page with a new,
  // empty /Annots.
  RetainPtr<CPDF_Dictionary> dict = AnnotDict(doc, object_number);
  if (!dict)
    return false;
  RetainPtr<CPDF_Array> annots = EditableAnnots(page, true);
  // An annotation already on the page is refused, as a second entry would list it twice.
  for (size_t i = 0; i < annots->size(); ++i) {
    if (EntryObjNum(annots.Get(), i) == object_number)
      return false;
  }
  // With three entries, index 1 makes the annotation the second one; 3, 7 or -1 put it at the end.
  size_t at = annots->size();
  if (index >= 0 && static_cast<size_t>(index) < annots->size())
    at = static_cast<size_t>(index);
  annots->InsertNewAt<CPDF_Reference>(at, doc, object_number);

  // A page dictionary without a number cannot be referred to, and /P is then left as it was.
  const uint32_t page_num = page->GetDict()->GetObjNum();
  if (page_num)
    dict->SetNewFor<CPDF_Reference>("P", doc, page_num);

  // An annotation that names itself as its pop-up is passed over here. Without a /Popup reference
  // the number is 0, for which AnnotDict() gives null.
  const uint32_t popup_num = ReferencedObjNum(dict.Get(), "Popup");
  RetainPtr<CPDF_Dictionary> popup = popup_num != object_number ? AnnotDict(doc, popup_num) : nullptr;
  if (popup && IsPopupOf(popup.Get(), dict.Get())) {
    bool present = false;
    for (size_t i = 0; i < annots->size(); ++i)
      present = present || EntryObjNum(annots.Get(), i) == popup_num;
    if (!present) {
      // The annotation has just gone in at |at|, so |at| + 1 is at most the new size of the array,
      // even when it was added at the end.
      annots->InsertNewAt<CPDF_Reference>(at + 1, doc, popup_num);
      if (page_num)
        popup->SetNewFor<CPDF_Reference>("P", doc, page_num);
    }
  }
  return true;
}

// Takes the annotation and its pop-up off the page, but leaves their objects in the document, so
// FPDFTolva_InsertAnnot() can list them again under the same number.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_RemoveAnnot(FPDF_PAGE fpdf_page, unsigned int object_number) {
  CPDF_Page* page = CPDFPageFromFPDFPage(fpdf_page);
  if (!page || !object_number)
    return -1;
  RetainPtr<CPDF_Array> annots = page->GetMutableAnnotsArray();
  if (!annots)
    return -1;
  // Searches the array as it stands, so that a call for an annotation not on this page does not
  // give the page a copy of a shared array for nothing.
  bool found = false;
  for (size_t i = 0; i < annots->size() && !found; ++i)
    found = EntryObjNum(annots.Get(), i) == object_number;
  if (!found)
    return -1;
  annots = EditableAnnots(page, false);
  // Null when the entry lacks what AnnotDict() asks for, such as a /Subtype. No pop-up is matched
  // then, and only the entry itself goes.
  RetainPtr<const CPDF_Dictionary> annot = AnnotDict(page->GetDocument(), object_number);
  int removed_at = -1;
  // Counts the dictionaries that stay, so the result is the annotation's place among them, not its
  // old index. With X, a pop-up of B, B, C, removing B keeps X (1), drops the pop-up, notes 1 for
  // B and leaves X, C; putting B back at 1 sets it between them.
  int kept = 0;
  for (size_t i = 0; i < annots->size();) {
    RetainPtr<CPDF_Object> entry = annots->GetMutableDirectObjectAt(i);
    const CPDF_Dictionary* dict = entry ? entry->AsDictionary() : nullptr;
    const bool is_it = dict && dict->GetObjNum() == object_number;
    if (is_it || IsPopupOf(dict, annot.Get())) {
      if (is_it && removed_at < 0)
        removed_at = kept;
      // Name the pop-up from the annotation, so that putting the annotation back finds it.
      if (!is_it && annot && !ReferencedObjNum(annot.Get(), "Popup") && dict->GetObjNum()) {
        // |annot| is held as const, so the same dictionary is fetched again for writing. The
        // lookup that found it before finds it here too.
        RetainPtr<CPDF_Dictionary> owner = AnnotDict(page->GetDocument(), object_number);
        owner->SetNewFor<CPDF_Reference>("Popup", page->GetDocument(), dict->GetObjNum());
      }
      // The following entries move down by one, so |i| stays where it is. The loop goes on to the
      // end because a pop-up can stand before or after its annotation, and the annotation can be
      // listed more than once.
      annots->RemoveAt(i);
      continue;
    }
    if (dict)
      ++kept;
    ++i;
  }
  return removed_at;
}

FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_CopyAnnot(FPDF_DOCUMENT document,
                                                          FPDF_DOCUMENT source,
                                                          unsigned int object_number) {
  CPDF_Document* dest = CPDFDocumentFromFPDFDocument(document);
  CPDF_Document* src = CPDFDocumentFromFPDFDocument(source);
  RetainPtr<CPDF_Dictionary> original = AnnotDict(src, object_number);
  if (!dest || !original)
    return 0;
  RetainPtr<CPDF_Object> copy = original->Clone();
  const uint32_t copy_num = dest->AddIndirectObject(copy);
  // The copy is on no page, so it must not go on naming the original's. FPDFTolva_InsertAnnot()
  // sets /P when the copy is listed.
  if (dest == src) {
    // Within one document only the annotation itself is new; what it refers to is shared.
    ToDictionary(copy)->RemoveFor("P");
    return copy_num;
  }
  ObjectCopier copier(dest, src);
  // Pop-ups name their annotation as /Parent, and only an annotation known to the copier keeps
  // that link. The copy's own /P is cut during linking, so it needs no removal here.
  copier.Seed(object_number, copy_num);
  copier.Link(copy);
  return copy_num;
}

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_GetAnnotValueType(FPDF_DOCUMENT document,
                                                         unsigned int object_number,
                                                         FPDF_BYTESTRING path) {
  RetainPtr<const CPDF_Object> value = FindValue(document, object_number, path);
  // The cast relies on PDFium's object types having the same numbers as the public FPDF_OBJECT_
  // constants. FindValue() follows a reference, so the type is that of the value it leads to.
  return value ? static_cast<int>(value->GetType()) : FPDF_OBJECT_UNKNOWN;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_RemoveAnnotValue(FPDF_DOCUMENT document,
                                                              unsigned int object_number,
                                                              FPDF_BYTESTRING path) {
  // Tested apart from the path, because only a missing annotation is a failure. When the path
  // leads nowhere there is nothing to remove, and the result is still true.
  if (!AnnotDict(document, object_number))
    return false;
  Slot slot = FindSlot(document, object_number, path, SlotUse::kChange);
  if (slot.dict)
    slot.dict->RemoveFor(slot.key.AsStringView());
  return true;
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotName(FPDF_DOCUMENT document,
                                                              unsigned int object_number,
                                                              FPDF_BYTESTRING path,
                                                              char* buffer,
                                                              unsigned long buflen) {
  RetainPtr<const CPDF_Object> value = FindValue(document, object_number, path);
  if (!value || !value->IsName())
    return 0;
  const ByteString name = value->GetString();
  // Counts the terminator, so an empty name gives 1 and differs from the 0 for no name at all.
  const unsigned long length = static_cast<unsigned long>(name.GetLength()) + 1;
  if (buffer && buflen >= length) {
    // SAFETY: the caller passes a buffer of |buflen| bytes.
    UNSAFE_BUFFERS(memcpy(buffer, name.c_str(), length));
  }
  return length;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotName(FPDF_DOCUMENT document,
                                                          unsigned int object_number,
                                                          FPDF_BYTESTRING path,
                                                          FPDF_BYTESTRING value) {
  // Refused before FindSlot(), which with kCreate may already make dictionaries or replace shared
  // ones on the way.
  if (!value)
    return false;
  Slot slot = FindSlot(document, object_number, path, SlotUse::kCreate);
  if (!slot.dict)
    return false;
  slot.dict->SetNewFor<CPDF_Name>(slot.key, ByteString(value));
  return true;
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotString(FPDF_DOCUMENT document,
                                                                unsigned int object_number,
                                                                FPDF_BYTESTRING path,
                                                                void* buffer,
                                                                unsigned long buflen) {
  RetainPtr<const CPDF_Object> value = FindValue(document, object_number, path);
  // Text kept in a stream gives 0 here; FPDFTolva_GetAnnotValueType() tells it from a missing
  // value. For a string, the length is in bytes with the two of the terminator, so "AB" gives 6.
  if (!value || !value->IsString())
    return 0;
  // SAFETY: the caller passes a buffer of |buflen| bytes.
  return Utf16EncodeMaybeCopyAndReturnLength(value->GetUnicodeText(),
                                             UNSAFE_BUFFERS(SpanFromFPDFApiArgs(buffer, buflen)));
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotString(FPDF_DOCUMENT document,
                                                            unsigned int object_number,
                                                            FPDF_BYTESTRING path,
                                                            FPDF_WIDESTRING value) {
  if (!value)
    return false;
  Slot slot = FindSlot(document, object_number, path, SlotUse::kCreate);
  if (!slot.dict)
    return false;
  // SAFETY: the caller passes a NUL-terminated string.
  const WideString text = UNSAFE_BUFFERS(WideStringFromFPDFWideString(value));
  slot.dict->SetNewFor<CPDF_String>(slot.key, text.AsStringView());
  return true;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_GetAnnotNumber(FPDF_DOCUMENT document,
                                                            unsigned int object_number,
                                                            FPDF_BYTESTRING path,
                                                            float* value) {
  RetainPtr<const CPDF_Object> found = FindValue(document, object_number, path);
  // |value| is written only on success, so a default the caller put there survives a missing
  // number.
  if (!found || !found->IsNumber() || !value)
    return false;
  *value = found->GetNumber();
  return true;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotNumber(FPDF_DOCUMENT document,
                                                            unsigned int object_number,
                                                            FPDF_BYTESTRING path,
                                                            float value) {
  Slot slot = FindSlot(document, object_number, path, SlotUse::kCreate);
  if (!slot.dict)
    return false;
  slot.dict->SetNewFor<CPDF_Number>(slot.key, value);
  return true;
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotNumbers(FPDF_DOCUMENT document,
                                                                 unsigned int object_number,
                                                                 FPDF_BYTESTRING path,
                                                                 float* buffer,
                                                                 unsigned long buflen) {
  RetainPtr<const CPDF_Object> value = FindValue(document, object_number, path);
  return CopyNumbers(value ? value->AsArray() : nullptr, buffer, buflen);
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotNumbers(FPDF_DOCUMENT document,
                                                             unsigned int object_number,
                                                             FPDF_BYTESTRING path,
                                                             const float* values,
                                                             unsigned long count) {
  // |values| may be null when |count| is 0, which writes an empty array.
  if (count && !values)
    return false;
  Slot slot = FindSlot(document, object_number, path, SlotUse::kCreate);
  if (!slot.dict)
    return false;
  // Puts a new array under the key instead of editing the old one, so an array that other
  // annotations share by reference stays as it is for them.
  RetainPtr<CPDF_Array> array = slot.dict->SetNewFor<CPDF_Array>(slot.key);
  for (unsigned long i = 0; i < count; ++i) {
    // SAFETY: the caller passes |count| numbers.
    array->AppendNew<CPDF_Number>(UNSAFE_BUFFERS(values[i]));
  }
  return true;
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotArrayCount(FPDF_DOCUMENT document,
                                                                    unsigned int object_number,
                                                                    FPDF_BYTESTRING path) {
  RetainPtr<const CPDF_Object> value = FindValue(document, object_number, path);
  const CPDF_Array* array = value ? value->AsArray() : nullptr;
  // For an array of arrays, this is the bound for |index| in FPDFTolva_GetAnnotNumbersAt(). An
  // empty array and a value that is no array both give 0.
  return array ? static_cast<unsigned long>(array->size()) : 0;
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotNumbersAt(FPDF_DOCUMENT document,
                                                                   unsigned int object_number,
                                                                   FPDF_BYTESTRING path,
                                                                   unsigned long index,
                                                                   float* buffer,
                                                                   unsigned long buflen) {
  RetainPtr<const CPDF_Object> value = FindValue(document, object_number, path);
  const CPDF_Array* array = value ? value->AsArray() : nullptr;
  if (!array || index >= array->size())
    return 0;
  // The inner array may be an object of its own, so a reference is followed. An element that is no
  // array gives 0, like an index out of range.
  RetainPtr<const CPDF_Object> item = array->GetDirectObjectAt(index);
  return CopyNumbers(item ? item->AsArray() : nullptr, buffer, buflen);
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotNumberArrays(FPDF_DOCUMENT document,
                                                                  unsigned int object_number,
                                                                  FPDF_BYTESTRING path,
                                                                  const float* values,
                                                                  const unsigned long* counts,
                                                                  unsigned long arrays) {
  if (arrays && !counts)
    return false;
  Slot slot = FindSlot(document, object_number, path, SlotUse::kCreate);
  if (!slot.dict)
    return false;
  RetainPtr<CPDF_Array> outer = slot.dict->SetNewFor<CPDF_Array>(slot.key);
  // Runs on across all inner arrays, as |values| holds their numbers one after another. With
  // counts 4 and 2, the first array takes values 0 to 3 and the second 4 and 5. A count of 0 gives
  // an empty inner array and takes no value.
  size_t next = 0;
  for (unsigned long a = 0; a < arrays; ++a) {
    RetainPtr<CPDF_Array> inner = outer->AppendNew<CPDF_Array>();
    // SAFETY: the caller passes |arrays| counts and as many values as they add up to.
    const unsigned long count = UNSAFE_BUFFERS(counts[a]);
    if (count && !values)
      return false;
    for (unsigned long i = 0; i < count; ++i, ++next)
      inner->AppendNew<CPDF_Number>(UNSAFE_BUFFERS(values[next]));
  }
  return true;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotAppearance(FPDF_DOCUMENT document,
                                                                unsigned int object_number,
                                                                float width,
                                                                float height,
                                                                FPDF_PAGEOBJECT* objects,
                                                                unsigned long count) {
  std::vector<std::unique_ptr<CPDF_PageObject>> owned;
  // Takes ownership of the objects before anything is checked, so they are freed even when the
  // call returns false. The caller must not use or destroy them afterwards. Null entries are
  // skipped.
  for (unsigned long i = 0; objects && i < count; ++i) {
    // SAFETY: the caller passes |count| objects.
    if (CPDF_PageObject* object = CPDFPageObjectFromFPDFPageObject(UNSAFE_BUFFERS(objects[i])))
      owned.emplace_back(object);
  }
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  RetainPtr<CPDF_Dictionary> dict = AnnotDict(doc, object_number);
  if (!dict)
    return false;

  auto stream_dict = doc->New<CPDF_Dictionary>();
  stream_dict->SetNewFor<CPDF_Name>("Type", "XObject");
  stream_dict->SetNewFor<CPDF_Name>("Subtype", "Form");
  stream_dict->SetNewFor<CPDF_Number>("FormType", 1);
  // The objects are drawn in a space that starts at 0, 0 and reaches to |width|, |height|; what
  // lies outside the box is clipped. A negative size becomes 0.
  stream_dict->SetRectFor("BBox", CFX_FloatRect(0, 0, std::max(width, 0.0f), std::max(height, 0.0f)));
  stream_dict->SetMatrixFor("Matrix", CFX_Matrix());
  // The content names its fonts, images and graphics states through this dictionary, so it must be
  // there before the form is built on the stream.
  stream_dict->SetNewFor<CPDF_Dictionary>("Resources");
  auto stream = doc->NewIndirect<CPDF_Stream>(std::move(stream_dict));
  {
    // The form is needed only while the content is written. At the end of this block it goes, and
    // the objects with it; the drawing operators stay in the stream.
    CPDF_Form form(doc, nullptr, stream);
    for (auto& object : owned)
      form.AppendPageObject(std::move(object));
    CPDF_PageContentGenerator generator(&form);
    fxcrt::ostringstream buf;
    generator.ProcessPageObjects(&buf);
    stream->SetDataFromStringstreamAndRemoveFilter(&buf);
  }
  // Replaces the whole /AP, so rollover and down appearances of the old look go too. An opacity
  // noted on the old normal appearance is lost with it, so FPDFTolva_SetAnnotAppearanceOpacity()
  // has to be called after this, not before.
  RetainPtr<CPDF_Dictionary> ap = dict->SetNewFor<CPDF_Dictionary>("AP");
  ap->SetNewFor<CPDF_Reference>("N", doc, stream->GetObjNum());
  // PDFium's mark of an appearance it generated itself; ours replaces it.
  dict->RemoveFor("PDFIUM_HasGeneratedAP");
  return true;
}

// The key under which the normal appearance notes the opacity its objects are drawn with.
constexpr char kAppearanceOpacity[] = "TolvaOpacity";

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetAnnotAppearanceOpacity(FPDF_DOCUMENT document,
                                                                       unsigned int object_number,
                                                                       float opacity) {
  RetainPtr<CPDF_Dictionary> dict = AnnotDict(document, object_number);
  RetainPtr<CPDF_Dictionary> ap = dict ? dict->GetMutableDictFor("AP") : nullptr;
  RetainPtr<CPDF_Stream> normal = ap ? ToStream(ap->GetMutableDirectObjectFor("N")) : nullptr;
  // An annotation with several states, such as a check box, has a dictionary of streams under /N;
  // that is no single appearance to mark, and the call returns false.
  if (!normal)
    return false;
  // Only notes the number and leaves the drawing as it is. 0.4 is stored as given, -0.2 as 0, and
  // 1 or more removes the note, so that no note stands for full opacity.
  if (opacity >= 1.0f)
    normal->GetMutableDict()->RemoveFor(kAppearanceOpacity);
  else
    normal->GetMutableDict()->SetNewFor<CPDF_Number>(kAppearanceOpacity, std::max(opacity, 0.0f));
  // The objects are drawn with the opacity already. A reader that applied the annotation's own
  // value to the appearance as well would fade them twice.
  dict->RemoveFor("CA");
  dict->RemoveFor("ca");
  return true;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_GetAnnotAppearanceOpacity(FPDF_DOCUMENT document,
                                                                       unsigned int object_number,
                                                                       float* opacity) {
  RetainPtr<CPDF_Dictionary> dict = AnnotDict(document, object_number);
  RetainPtr<const CPDF_Dictionary> ap = dict ? dict->GetDictFor("AP") : nullptr;
  RetainPtr<const CPDF_Stream> normal = ap ? ToStream(ap->GetDirectObjectFor("N")) : nullptr;
  if (!normal || !opacity)
    return false;
  RetainPtr<const CPDF_Number> value = ToNumber(normal->GetDict()->GetDirectObjectFor(kAppearanceOpacity));
  // False is also the answer for an appearance set to full opacity, since that is stored as no
  // note.
  if (!value)
    return false;
  *opacity = value->GetNumber();
  return true;
}

// Draws the page's content as one object of |document|, which may be another document than the
// page's. Only content and resources are taken: annotations stay behind, and the page's /Rotate
// plays no part.
FPDF_EXPORT FPDF_PAGEOBJECT FPDF_CALLCONV FPDFTolva_NewFormObjectFromPage(FPDF_DOCUMENT document,
                                                                         FPDF_PAGE fpdf_page) {
  CPDF_Document* dest = CPDFDocumentFromFPDFDocument(document);
  CPDF_Page* page = CPDFPageFromFPDFPage(fpdf_page);
  if (!dest || !page || !page->GetDocument())
    return nullptr;
  CPDF_Document* src = page->GetDocument();
  RetainPtr<const CPDF_Dictionary> page_dict = page->GetDict();

  auto xobject = dest->NewIndirect<CPDF_Stream>(dest->New<CPDF_Dictionary>());
  RetainPtr<CPDF_Dictionary> xobject_dict = xobject->GetMutableDict();
  xobject_dict->SetNewFor<CPDF_Name>("Type", "XObject");
  xobject_dict->SetNewFor<CPDF_Name>("Subtype", "Form");
  xobject_dict->SetNewFor<CPDF_Number>("FormType", 1);
  xobject_dict->SetRectFor("BBox", MediaBox(page_dict.Get()));
  xobject_dict->SetMatrixFor("Matrix", CFX_Matrix());
  // GetResources() gives inherited resources too, which a look at the page dictionary alone would
  // miss.
  if (RetainPtr<const CPDF_Dictionary> resources = page->GetResources()) {
    RetainPtr<CPDF_Object> copy = resources->Clone();
    xobject_dict->SetFor("Resources", copy);
    ObjectCopier copier(dest, src);
    // Works in place on the dictionary that was just put into the stream, bringing over the fonts,
    // images and other objects it names. Nothing is seeded, as no other object has been copied
    // yet.
    copier.Link(copy);
  } else {
    xobject_dict->SetNewFor<CPDF_Dictionary>("Resources");
  }

  ByteString content;
  RetainPtr<const CPDF_Object> contents = page_dict->GetDirectObjectFor("Contents");
  auto append = [&content](RetainPtr<const CPDF_Stream> stream) {
    if (!stream)
      return;
    auto acc = pdfium::MakeRetain<CPDF_StreamAcc>(std::move(stream));
    // Decoded first, because the streams of one page may use different filters and are joined into
    // one here.
    acc->LoadAllDataFiltered();
    content += ByteStringView(acc->GetSpan());
    // A page may break its content between any two tokens. Without the line break, a stream ending
    // in "0 10" and the next beginning with "20 m" would join to "0 1020 m".
    content += "\n";
  };
  if (const CPDF_Array* array = contents ? contents->AsArray() : nullptr) {
    for (size_t i = 0; i < array->size(); ++i)
      append(array->GetStreamAt(i));
  } else if (contents) {
    // A value that is no stream becomes null here and is skipped by |append|. A page without
    // contents gives an empty form, not a failure.
    append(pdfium::WrapRetain(contents->AsStream()));
  }
  xobject->SetDataAndRemoveFilter(content.unsigned_span());

  auto form = std::make_unique<CPDF_Form>(dest, nullptr, xobject);
  // Reads the stream's data and resources, so both must be complete by now.
  form->ParseContent();
  // The object belongs to no content stream until it is placed somewhere. The identity matrix
  // leaves the content at the coordinates it had on its page.
  auto object =
      std::make_unique<CPDF_FormObject>(CPDF_PageObject::kNoContentStream, std::move(form), CFX_Matrix());
  // Ownership passes to the caller, who must insert the object into a page, hand it to
  // FPDFTolva_SetAnnotAppearance() or destroy it.
  return FPDFPageObjectFromCPDFPageObject(object.release());
}
