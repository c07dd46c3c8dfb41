// Document-level entry points that the published API lacks; see fpdf_tolva_doc.h.

#include "fpdf_tolva_doc.h"

#include <cstring>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "core/fpdfapi/edit/cpdf_pageorganizer.h"
#include "core/fpdfapi/page/cpdf_page.h"
#include "core/fpdfapi/parser/cpdf_array.h"
#include "core/fpdfapi/parser/cpdf_boolean.h"
#include "core/fpdfapi/parser/cpdf_dictionary.h"
#include "core/fpdfapi/parser/cpdf_document.h"
#include "core/fpdfapi/parser/cpdf_name.h"
#include "core/fpdfapi/parser/cpdf_null.h"
#include "core/fpdfapi/parser/cpdf_number.h"
#include "core/fpdfapi/parser/cpdf_object.h"
#include "core/fpdfapi/parser/cpdf_parser.h"
#include "core/fpdfapi/parser/cpdf_reference.h"
#include "core/fpdfapi/parser/cpdf_stream.h"
#include "core/fpdfapi/parser/cpdf_stream_acc.h"
#include "core/fpdfapi/parser/cpdf_string.h"
#include "core/fxcrt/bytestring.h"
#include "core/fxcrt/fx_coordinates.h"
#include "core/fxcrt/retain_ptr.h"
#include "core/fxcrt/widestring.h"
#include "fpdfsdk/cpdfsdk_helpers.h"
#include "public/fpdfview.h"
#include "tolva_form_fields.h"

namespace {

// The attributes a page may inherit from its ancestors in the page tree.
constexpr const char* kInheritable[] = {"Resources", "MediaBox", "CropBox", "Rotate"};

// Deep enough for any real page tree; guards against parent loops.
constexpr int kMaxTreeDepth = 256;

// PDFium's page lookup walks branches down to this depth (the root's children are at 1) and no
// further; its count and its edits have no such limit. The page tree is repaired to it.
constexpr int kMaxPageTreeDepth = 1023;

bool IsPageDict(const CPDF_Dictionary* dict) {
  return dict && dict->GetNameFor("Type") == "Page";
}

// The value of |key| that |page| inherits from its ancestors (not its own), or null.
RetainPtr<const CPDF_Object> InheritedValue(const CPDF_Dictionary* page, ByteStringView key) {
  RetainPtr<const CPDF_Dictionary> node = page->GetDictFor("Parent");
  std::set<const CPDF_Dictionary*> seen = {page};
  for (int depth = 0; node && depth <= kMaxPageTreeDepth; ++depth) {
    if (!seen.insert(node.Get()).second)
      return nullptr;
    if (RetainPtr<const CPDF_Object> value = node->GetObjectFor(key))
      return value;
    node = node->GetDictFor("Parent");
  }
  return nullptr;
}

// The page's box |key|, its own or inherited, normalised; false when it has none.
bool ReadPageBox(const CPDF_Dictionary* page, ByteStringView key, FS_RECTF* rect) {
  RetainPtr<const CPDF_Object> value = page->GetObjectFor(key);
  if (!value)
    value = InheritedValue(page, key);
  RetainPtr<const CPDF_Array> array = ToArray(value ? value->GetDirect() : nullptr);
  if (!array)
    return false;
  CFX_FloatRect box = array->GetRect();
  box.Normalize();
  *rect = FSRectFFromCFXFloatRect(box);
  return true;
}

// Copies inherited attributes into the page itself, so that it looks the same wherever it goes.
void PinInheritedAttributes(CPDF_Dictionary* page) {
  for (const char* key : kInheritable) {
    if (page->KeyExist(key))
      continue;
    if (RetainPtr<const CPDF_Object> value = InheritedValue(page, key))
      page->SetFor(key, value->Clone());
  }
}

// After a move: attributes the page lacks but would now inherit get the values it had before (the
// defaults, since anything inherited was pinned when it left its old place).
void ShieldFromInheritance(CPDF_Dictionary* page) {
  if (!page->KeyExist("Rotate") && InheritedValue(page, "Rotate"))
    page->SetNewFor<CPDF_Number>("Rotate", 0);
  if (!page->KeyExist("Resources") && InheritedValue(page, "Resources"))
    page->SetNewFor<CPDF_Dictionary>("Resources");
  if (!page->KeyExist("CropBox") && InheritedValue(page, "CropBox")) {
    if (RetainPtr<const CPDF_Object> media = page->GetObjectFor("MediaBox"))
      page->SetFor("CropBox", media->Clone());
  }
}

// Copies of repeated page-tree entries a damaged file may ask for; far beyond any real document's
// need, low enough that a tree whose branches list each other twice over, level after level (a
// doubling per level), cannot make millions of pages out of a few objects. Entries beyond it go.
constexpr int kMaxRepeatCopies = 10000;

// Gives the page copy |page| annotations of its own: a shared /Annots list or annotation would
// make an edit of one page show on the other, and a removal of the original cut the copy's
// annotations away in a clean save. Widgets stay shared: they belong to the form's fields, which
// list them, and a second widget no field lists would be no field at all.
void OwnAnnotations(CPDF_Document* doc, CPDF_Dictionary* page) {
  RetainPtr<const CPDF_Array> shared = page->GetArrayFor("Annots");
  if (!shared)
    return;
  auto annots = ToArray(shared->Clone());
  std::map<uint32_t, uint32_t> copies;
  for (size_t i = 0; i < annots->size(); ++i) {
    RetainPtr<const CPDF_Dictionary> annot = annots->GetDictAt(i);
    if (!annot || !annot->GetObjNum() || annot->GetNameFor("Subtype") == "Widget" ||
        copies.count(annot->GetObjNum()))
      continue;
    auto copy = ToDictionary(annot->Clone());
    copy->SetNewFor<CPDF_Reference>("P", doc, page->GetObjNum());
    copies[annot->GetObjNum()] = doc->AddIndirectObject(copy);
  }
  // A markup annotation and its popup name each other: the copies name the copies.
  for (auto& [original, copy] : copies) {
    RetainPtr<CPDF_Dictionary> dict = ToDictionary(doc->GetMutableIndirectObject(copy));
    for (const char* key : {"Popup", "Parent", "IRT"}) {
      RetainPtr<const CPDF_Reference> target = ToReference(dict->GetObjectFor(key));
      auto it = target ? copies.find(target->GetRefObjNum()) : copies.end();
      if (it != copies.end())
        dict->SetNewFor<CPDF_Reference>(key, doc, it->second);
    }
  }
  for (size_t i = 0; i < annots->size(); ++i) {
    RetainPtr<const CPDF_Reference> entry = ToReference(annots->GetObjectAt(i));
    auto it = entry ? copies.find(entry->GetRefObjNum()) : copies.end();
    if (it != copies.end())
      annots->SetNewAt<CPDF_Reference>(i, doc, it->second);
  }
  page->SetFor("Annots", std::move(annots));
}

enum class Node { page, branch, none };

// What a /Kids entry is, made plain in the dictionary: PDFium's page lookup takes any dictionary
// with /Kids for a branch, its count and its edits go by /Type first. A dictionary with a /Kids
// array is a branch, whatever its /Type (as qpdf reads it too); one typed /Pages without one holds
// no page (none); any other is a page, without the /Kids key that would make lookups read it as a
// branch.
Node Classify(CPDF_Dictionary* kid, bool* changed) {
  const ByteString type = kid->GetNameFor("Type");
  if (kid->GetArrayFor("Kids")) {
    if (type != "Pages") {
      kid->SetNewFor<CPDF_Name>("Type", "Pages");
      *changed = true;
    }
    return Node::branch;
  }
  if (type == "Pages" || (type != "Page" && kid->KeyExist("Kids")))
    return Node::none;
  if (kid->KeyExist("Kids")) {
    kid->RemoveFor("Kids");
    *changed = true;
  }
  return Node::page;
}

// PDFium's page insertion and deletion dereference every /Kids entry they pass as a dictionary, and
// its page lookup stops at an entry that is none, while counting skips such entries and trusts a
// node's /Count. Drops the entries that hold no dictionary (a stream is none), that name a node on their own path (a
// loop, which lookups skip) or that lie deeper than lookups go, and sets every node's /Count to the
// pages below it, so that lookups, counts and edits agree.
// A page or a branch that /Kids lists more than once is shown by every reader as often as it is
// listed, but PDFium's edits find the one dictionary at its first place only: deleting a later
// listing deletes another page, and the counts go wrong. Every listing after the first becomes a
// copy of its own (a branch with copies of its pages), looking as the original does.
// Returns the number of pages, -1 without a page tree; sets |*changed| when anything was repaired.
int RepairPageTree(CPDF_Document* doc, bool* changed) {
  RetainPtr<CPDF_Dictionary> root = doc->GetMutableRoot();
  RetainPtr<CPDF_Dictionary> pages = root ? root->GetMutableDictFor("Pages") : nullptr;
  if (!pages)
    return -1;
  // PDFium's edits name a page's /Parent by the number of the node it goes into. Its lookups give
  // a node written into a /Kids array an object of its own, but not a root written into the
  // catalog: pages moved there would name no parent. Such a root becomes an object of its own; one
  // that is a stream's dictionary (which PDFium's lookups take for a dictionary) becomes a copy.
  if (!pages->GetObjNum()) {
    if (root->GetDirectObjectFor("Pages")->IsStream())
      pages = ToDictionary(pages->Clone());
    root->SetNewFor<CPDF_Reference>("Pages", doc, doc->AddIndirectObject(pages));
    *changed = true;
  }
  // A root without a /Kids array is, whatever its /Count claims, the document's one page when it
  // is typed /Page (PDFium's lookup finds it and no other), and lists no page otherwise.
  if (!pages->GetArrayFor("Kids")) {
    if (pages->GetNameFor("Type") == "Page") {
      if (pages->KeyExist("Kids") || pages->GetIntegerFor("Count") != 1) {
        pages->RemoveFor("Kids");
        pages->SetNewFor<CPDF_Number>("Count", 1);
        *changed = true;
      }
      return 1;
    }
    if (!pages->KeyExist("Kids") && pages->GetIntegerFor("Count") <= 0)
      return -1;
    pages->SetNewFor<CPDF_Array>("Kids");
    *changed = true;
  }
  std::set<const CPDF_Dictionary*> path;
  std::set<const CPDF_Object*> placed;  // every node, page and /Kids array met so far
  int copies = 0;
  int total = 0;
  std::function<int(CPDF_Dictionary*, int)> repair = [&](CPDF_Dictionary* node, int depth) -> int {
    path.insert(node);
    RetainPtr<CPDF_Array> kids = node->GetMutableArrayFor("Kids");
    // Two nodes sharing one /Kids array would share every edit of it.
    if (kids && !placed.insert(kids.Get()).second) {
      kids = ToArray(kids->Clone());
      node->SetFor("Kids", kids);
      placed.insert(kids.Get());
      *changed = true;
    }
    int count = 0;
    for (size_t i = 0; kids && i < kids->size();) {
      // Not GetMutableDictAt(): it gives a stream's dictionary too, which would be a page without
      // an object number of its own, one that loads but that no edit can find or remove.
      RetainPtr<CPDF_Dictionary> kid = ToDictionary(kids->GetMutableDirectObjectAt(i));
      const Node kind = kid ? Classify(kid.Get(), changed) : Node::none;
      const bool is_branch = kind == Node::branch;
      if (kind == Node::none || path.count(kid.Get()) || (is_branch && depth + 1 > kMaxPageTreeDepth))
        kid = nullptr;
      if (kid && placed.count(kid.Get())) {
        if (copies >= kMaxRepeatCopies || total >= CPDF_Document::kPageMaxNum) {
          kid = nullptr;
        } else {
          auto copy = ToDictionary(kid->Clone());
          // What the original inherits is pinned while the copy still has its parent; then the
          // copy names the node that lists it.
          PinInheritedAttributes(copy.Get());
          if (node->GetObjNum())
            copy->SetNewFor<CPDF_Reference>("Parent", doc, node->GetObjNum());
          kids->SetNewAt<CPDF_Reference>(i, doc, doc->AddIndirectObject(copy));
          if (!is_branch)
            OwnAnnotations(doc, copy.Get());
          kid = std::move(copy);
          ++copies;
        }
        *changed = true;
      }
      if (!kid) {
        kids->RemoveAt(i);
        *changed = true;
        continue;
      }
      placed.insert(kid.Get());
      if (is_branch) {
        count += repair(kid.Get(), depth + 1);
      } else {
        ++count;
        ++total;
      }
      ++i;
    }
    path.erase(node);
    if (kids && node->GetIntegerFor("Count") != count) {
      node->SetNewFor<CPDF_Number>("Count", count);
      *changed = true;
    }
    return count;
  };
  placed.insert(pages.Get());
  return repair(pages.Get(), 0);
}

bool IsInPageTree(CPDF_Document* doc, uint32_t objnum) {
  const int count = doc->GetPageCount();
  for (int i = 0; i < count; ++i) {
    RetainPtr<const CPDF_Dictionary> dict = doc->GetPageDictionary(i);
    if (dict && dict->GetObjNum() == objnum)
      return true;
  }
  return false;
}

std::set<uint32_t> PageTreeObjectNumbers(CPDF_Document* doc) {
  std::set<uint32_t> numbers;
  const int count = doc->GetPageCount();
  for (int i = 0; i < count; ++i) {
    RetainPtr<const CPDF_Dictionary> dict = doc->GetPageDictionary(i);
    if (dict && dict->GetObjNum())
      numbers.insert(dict->GetObjNum());
  }
  return numbers;
}

// The object numbers of the catalog and of every inner node of the page tree (the /Pages root
// included), whatever their /Type says.
std::set<uint32_t> StructureObjectNumbers(CPDF_Document* doc) {
  std::set<uint32_t> numbers;
  const CPDF_Dictionary* root = doc->GetRoot();
  if (!root)
    return numbers;
  numbers.insert(root->GetObjNum());
  std::set<const CPDF_Dictionary*> seen;
  std::function<void(const CPDF_Dictionary*, int)> walk = [&](const CPDF_Dictionary* node, int depth) {
    if (!node || depth > kMaxPageTreeDepth || !seen.insert(node).second)
      return;
    RetainPtr<const CPDF_Array> kids = node->GetArrayFor("Kids");
    if (!kids && depth > 0)
      return;
    if (node->GetObjNum())
      numbers.insert(node->GetObjNum());
    for (size_t i = 0; kids && i < kids->size(); ++i)
      walk(kids->GetDictAt(i).Get(), depth + 1);
  };
  walk(root->GetDictFor("Pages").Get(), 0);
  return numbers;
}

// Copies one page into another document. CPDF_PageOrganizer does the deep copy; this class adds what
// FPDF_ImportPages leaves undone: it takes a page dictionary rather than a page-tree index (so a page
// that is out of its tree can be copied too), keeps the destination's information dictionary as it
// is, drops annotation references that resolve to nothing (which would make the organizer drop the
// whole /Annots array), and re-links the /Parent, /Prev and /First references that the organizer
// copies verbatim, which would otherwise still name objects of the source document.
class PageImporter final : public CPDF_PageOrganizer {
 public:
  PageImporter(CPDF_Document* dest, CPDF_Document* src) : CPDF_PageOrganizer(dest, src) {}

  // The copied fields join listed fields of their names instead of being renamed
  // (FPDFTolva_ImportPageJoiningFields).
  void JoinFields() { join_fields_ = true; }

  bool Import(RetainPtr<const CPDF_Dictionary> src_page, int index) {
    return ImportAll({std::move(src_page)}, index);
  }

  // Copies the pages in one go, so that what they share (fonts, images, resource dictionaries) is
  // copied once, and a link or action from one of them to another leads to the other's copy
  // (references to pages that are not copied are dropped, as for a single page). Every page is
  // made and mapped before any reference is carried over.
  bool ImportAll(const std::vector<RetainPtr<const CPDF_Dictionary>>& src_pages, int index) {
    if (!dest()->GetRoot() || !dest()->GetRoot()->GetDictFor("Pages"))
      return false;
    // A page copied twice in one go would share its annotations between the copies.
    std::set<const CPDF_Dictionary*> distinct;
    for (const auto& src_page : src_pages) {
      if (!src_page || !distinct.insert(src_page.Get()).second)
        return false;
    }
    const uint32_t first_new = dest()->GetLastObjNum() + 1;
    std::vector<RetainPtr<CPDF_Dictionary>> pages;
    for (size_t i = 0; i < src_pages.size(); ++i) {
      RetainPtr<CPDF_Dictionary> page = CopyPageEntries(src_pages[i].Get(), index + static_cast<int>(i));
      if (!page)
        return false;
      pages.push_back(std::move(page));
    }
    for (size_t i = 0; i < src_pages.size(); ++i)
      AddObjectMapping(src_pages[i]->GetObjNum(), pages[i]->GetObjNum());
    std::vector<std::pair<uint32_t, uint32_t>> copied_annots;
    for (const RetainPtr<CPDF_Dictionary>& page : pages)
      CarryOverReferences(page, first_new, &copied_annots);
    CopyFields(copied_annots);
    return true;
  }

 private:
  // A new page at |index| with the source page's own and inherited entries, their references still
  // naming objects of the source.
  RetainPtr<CPDF_Dictionary> CopyPageEntries(const CPDF_Dictionary* src_page, int index) {
    RetainPtr<CPDF_Dictionary> page = dest()->CreateNewPage(index);
    if (!page)
      return nullptr;
    {
      CPDF_DictionaryLocker locker(pdfium::WrapRetain(src_page));
      for (const auto& it : locker) {
        if (it.first == "Type" || it.first == "Parent")
          continue;
        page->SetFor(it.first, it.second->Clone());
      }
    }
    for (const char* key : kInheritable) {
      if (page->KeyExist(key))
        continue;
      if (RetainPtr<const CPDF_Object> value = InheritedValue(src_page, key))
        page->SetFor(key, value->Clone());
    }
    if (!page->KeyExist("MediaBox")) {
      if (RetainPtr<const CPDF_Object> crop = page->GetObjectFor("CropBox"))
        page->SetFor("MediaBox", crop->Clone());
      else
        page->SetRectFor("MediaBox", CFX_FloatRect(0, 0, 612, 792));
    }
    if (!page->KeyExist("Resources"))
      page->SetNewFor<CPDF_Dictionary>("Resources");
    return page;
  }

  // Copies what the page's entries refer to into the destination (once for all pages of this
  // import) and re-links what the organizer skips. Adds the page's annotations, as (source, copy)
  // object numbers in the page's order, to |copied_annots|.
  void CarryOverReferences(const RetainPtr<CPDF_Dictionary>& page,
                           uint32_t first_new,
                           std::vector<std::pair<uint32_t, uint32_t>>* copied_annots) {
    // Annotation references in source order, without the ones that resolve to no dictionary.
    std::vector<uint32_t> src_annots;
    if (RetainPtr<CPDF_Array> annots = page->GetMutableArrayFor("Annots")) {
      for (size_t i = annots->size(); i-- > 0;) {
        RetainPtr<const CPDF_Object> entry = annots->GetObjectAt(i);
        const CPDF_Reference* ref = entry ? entry->AsReference() : nullptr;
        if (!entry || !entry->GetDirect() || !entry->GetDirect()->AsDictionary() ||
            IsPageDict(entry->GetDirect()->AsDictionary())) {
          annots->RemoveAt(i);
          continue;
        }
        src_annots.insert(src_annots.begin(), ref ? ref->GetRefObjNum() : 0);
      }
    }

    UpdateReference(page);

    std::map<uint32_t, uint32_t> annot_map;
    if (RetainPtr<const CPDF_Array> annots = page->GetArrayFor("Annots")) {
      if (annots->size() == src_annots.size()) {
        for (size_t i = 0; i < annots->size(); ++i) {
          const CPDF_Reference* ref = ToReference(annots->GetObjectAt(i).Get());
          if (ref && src_annots[i]) {
            annot_map[src_annots[i]] = ref->GetRefObjNum();
            copied_annots->emplace_back(src_annots[i], ref->GetRefObjNum());
          }
        }
      }
    }
    Relink(page.Get(), first_new, annot_map);
  }

  // Walks the objects created by this import and fixes the references that the organizer skipped.
  void Relink(CPDF_Dictionary* page, uint32_t first_new, const std::map<uint32_t, uint32_t>& annot_map) {
    std::set<const CPDF_Object*> seen;
    std::queue<RetainPtr<CPDF_Object>> queue;
    queue.push(pdfium::WrapRetain<CPDF_Object>(page));
    while (!queue.empty()) {
      RetainPtr<CPDF_Object> object = queue.front();
      queue.pop();
      if (!object || !seen.insert(object.Get()).second)
        continue;
      if (CPDF_Stream* stream = object->AsMutableStream()) {
        queue.push(stream->GetMutableDict());
        continue;
      }
      if (CPDF_Array* array = object->AsMutableArray()) {
        for (size_t i = 0; i < array->size(); ++i)
          Enqueue(array->GetMutableObjectAt(i), first_new, &queue);
        continue;
      }
      CPDF_Dictionary* dict = object->AsMutableDictionary();
      // Another page of the same import, reached through a link to it, is re-linked on its own.
      if (!dict || (dict != page && IsPageDict(dict)))
        continue;
      for (const ByteString& key : dict->GetKeys()) {
        RetainPtr<CPDF_Object> value = dict->GetMutableObjectFor(key.AsStringView());
        const bool skipped_by_organizer = key == "Parent" || key == "Prev" || key == "First";
        if (!skipped_by_organizer || dict == page) {
          Enqueue(value, first_new, &queue);
          continue;
        }
        const CPDF_Reference* ref = value ? value->AsReference() : nullptr;
        if (!ref) {
          // A direct value was copied without its references being updated.
          if (value && !UpdateReference(value))
            dict->RemoveFor(key.AsStringView());
          else
            Enqueue(value, first_new, &queue);
          continue;
        }
        auto it = key == "Parent" ? annot_map.find(ref->GetRefObjNum()) : annot_map.end();
        if (it != annot_map.end())
          dict->SetNewFor<CPDF_Reference>(key, dest(), it->second);
        else
          dict->RemoveFor(key.AsStringView());
      }
    }
  }

  // The fields of the copied widgets come along: the field tree above each widget is copied once,
  // with only the copied widgets below it, and the tops of the copies are listed in the destination's
  // form (made when it has none), with what the source's form gave them (default resources and
  // appearance). A top whose name the destination lists already is renamed, so that the two stay
  // separate fields: readers join fields of one name, values and all.
  void CopyFields(const std::vector<std::pair<uint32_t, uint32_t>>& copied_annots) {
    std::vector<RetainPtr<CPDF_Dictionary>> roots;
    for (const auto& [src_num, dest_num] : copied_annots) {
      RetainPtr<const CPDF_Dictionary> src_widget = ToDictionary(src()->GetOrParseIndirectObject(src_num));
      RetainPtr<CPDF_Dictionary> widget = ToDictionary(dest()->GetMutableIndirectObject(dest_num));
      if (!src_widget || !widget || !tolva_form_fields::IsWidget(widget.Get()))
        continue;
      RetainPtr<const CPDF_Dictionary> src_parent = src_widget->GetDictFor("Parent");
      if (!src_parent) {
        if (widget->KeyExist("T") || widget->KeyExist("FT"))
          AddRoot(widget, &roots);
        continue;
      }
      RetainPtr<CPDF_Dictionary> parent = CopyField(src_parent, 0, &roots);
      if (!parent)
        continue;
      widget->SetNewFor<CPDF_Reference>("Parent", dest(), parent->GetObjNum());
      copied_kids_[parent.Get()][src_widget.Get()] = widget->GetObjNum();
    }
    // The kids of each copy in the order of its source's kids.
    for (const auto& [src_field, copy] : field_copies_) {
      const auto& kids = copied_kids_[copy.Get()];
      RetainPtr<CPDF_Array> array = copy->SetNewFor<CPDF_Array>("Kids");
      std::set<uint32_t> added;
      RetainPtr<const CPDF_Array> src_kids = src_field->GetArrayFor("Kids");
      for (size_t i = 0; src_kids && i < src_kids->size(); ++i) {
        auto it = kids.find(src_kids->GetDictAt(i).Get());
        if (it != kids.end() && added.insert(it->second).second)
          array->AppendNew<CPDF_Reference>(dest(), it->second);
      }
      for (const auto& [src_kid, num] : kids) {
        if (added.insert(num).second)
          array->AppendNew<CPDF_Reference>(dest(), num);
      }
    }
    if (!roots.empty())
      ListRoots(roots);
  }

  // The copy of the source field |src_field| (made once), linked to the copy of its parent.
  RetainPtr<CPDF_Dictionary> CopyField(RetainPtr<const CPDF_Dictionary> src_field,
                                       int depth,
                                       std::vector<RetainPtr<CPDF_Dictionary>>* roots) {
    if (!src_field || depth > tolva_form_fields::kMaxFieldDepth)
      return nullptr;
    if (auto it = field_copies_.find(src_field.Get()); it != field_copies_.end())
      return it->second;
    RetainPtr<CPDF_Dictionary> copy = ToDictionary(src_field->Clone());
    if (!copy)
      return nullptr;
    copy->RemoveFor("Kids");
    copy->RemoveFor("Parent");
    copy->RemoveFor("P");
    const uint32_t num = dest()->AddIndirectObject(copy);
    if (src_field->GetObjNum())
      AddObjectMapping(src_field->GetObjNum(), num);
    field_copies_[src_field.Get()] = copy;
    UpdateReference(copy);
    if (RetainPtr<const CPDF_Dictionary> src_parent = src_field->GetDictFor("Parent")) {
      RetainPtr<CPDF_Dictionary> parent = CopyField(src_parent, depth + 1, roots);
      if (parent && parent != copy) {
        copy->SetNewFor<CPDF_Reference>("Parent", dest(), parent->GetObjNum());
        copied_kids_[parent.Get()][src_field.Get()] = num;
        return copy;
      }
    }
    AddRoot(copy, roots);
    return copy;
  }

  static void AddRoot(const RetainPtr<CPDF_Dictionary>& root, std::vector<RetainPtr<CPDF_Dictionary>>* roots) {
    for (const auto& known : *roots) {
      if (known == root)
        return;
    }
    roots->push_back(root);
  }

  // Lists the copied tops in the destination's form, under names of their own.
  void ListRoots(const std::vector<RetainPtr<CPDF_Dictionary>>& roots) {
    RetainPtr<const CPDF_Dictionary> src_form = src()->GetRoot() ? src()->GetRoot()->GetDictFor("AcroForm") : nullptr;
    const bool had_form = dest()->GetRoot() && dest()->GetRoot()->KeyExist("AcroForm");
    RetainPtr<CPDF_Array> fields = tolva_form_fields::FieldsArray(dest(), true);
    if (!fields)
      return;
    RetainPtr<CPDF_Dictionary> form = dest()->GetMutableRoot()->GetMutableDictFor("AcroForm");
    std::set<WideString> names;
    std::map<WideString, RetainPtr<CPDF_Dictionary>> listed;
    for (size_t i = 0; i < fields->size(); ++i) {
      if (RetainPtr<CPDF_Dictionary> field = fields->GetMutableDictAt(i); field && field->KeyExist("T")) {
        names.insert(field->GetUnicodeTextFor("T"));
        listed.emplace(field->GetUnicodeTextFor("T"), field);
      }
    }
    std::vector<RetainPtr<CPDF_Dictionary>> added;
    for (const RetainPtr<CPDF_Dictionary>& root : roots) {
      if (join_fields_ && root->KeyExist("T")) {
        auto it = listed.find(root->GetUnicodeTextFor("T"));
        if (it != listed.end() && tolva_form_fields::JoinField(dest(), it->second.Get(), root.Get()))
          continue;
      }
      added.push_back(root);
      if (root->KeyExist("T")) {
        const WideString name = root->GetUnicodeTextFor("T");
        WideString unique = name;
        for (int n = 2; names.count(unique); ++n)
          unique = name + L"_" + WideString::FormatInteger(n);
        if (unique != name)
          root->SetNewFor<CPDF_String>("T", unique.AsStringView());
        names.insert(unique);
      }
      fields->AppendNew<CPDF_Reference>(dest(), root->GetObjNum());
    }
    if (src_form)
      CarryFormDefaults(src_form.Get(), form.Get(), had_form, added);
  }

  // What the copied fields took from the source's form: its default resources (fonts that their
  // appearance strings name), its default appearance and alignment, and whether readers must draw
  // the fields' appearances themselves.
  void CarryFormDefaults(const CPDF_Dictionary* src_form,
                         CPDF_Dictionary* form,
                         bool had_form,
                         const std::vector<RetainPtr<CPDF_Dictionary>>& roots) {
    if (RetainPtr<const CPDF_Dictionary> src_resources = src_form->GetDictFor("DR")) {
      RetainPtr<CPDF_Dictionary> resources = form->GetMutableDictFor("DR");
      if (!resources)
        resources = form->SetNewFor<CPDF_Dictionary>("DR");
      CPDF_DictionaryLocker categories(src_resources);
      for (const auto& [category, value] : categories) {
        RetainPtr<const CPDF_Dictionary> src_entries = ToDictionary(value->GetDirect());
        if (!src_entries)
          continue;
        RetainPtr<CPDF_Dictionary> entries = resources->GetMutableDictFor(category.AsStringView());
        if (!entries)
          entries = resources->SetNewFor<CPDF_Dictionary>(category);
        CPDF_DictionaryLocker locker(src_entries);
        for (const auto& [name, entry] : locker) {
          if (entries->KeyExist(name.AsStringView()))
            continue;
          RetainPtr<CPDF_Object> copy = entry->Clone();
          if (UpdateReference(copy))
            entries->SetFor(name, std::move(copy));
        }
      }
    }
    for (const char* key : {"DA", "Q"}) {
      RetainPtr<const CPDF_Object> src_value = src_form->GetDirectObjectFor(key);
      if (!src_value)
        continue;
      RetainPtr<const CPDF_Object> value = form->GetDirectObjectFor(key);
      if (!value && !had_form) {
        form->SetFor(key, src_value->Clone());  // a new form takes the source's defaults
        continue;
      }
      if (value && value->GetType() == src_value->GetType() && value->GetString() == src_value->GetString())
        continue;
      // The destination's defaults differ: the copies carry the source's themselves.
      for (const RetainPtr<CPDF_Dictionary>& root : roots) {
        if (!root->KeyExist(key))
          root->SetFor(key, src_value->Clone());
      }
    }
    if (src_form->GetBooleanFor("NeedAppearances", false))
      form->SetNewFor<CPDF_Boolean>("NeedAppearances", true);
  }

  bool join_fields_ = false;
  // Source fields and their copies, and the copied kids of each copy (by source kid).
  std::map<const CPDF_Dictionary*, RetainPtr<CPDF_Dictionary>> field_copies_;
  std::map<const CPDF_Dictionary*, std::map<const CPDF_Dictionary*, uint32_t>> copied_kids_;

  void Enqueue(RetainPtr<CPDF_Object> value, uint32_t first_new, std::queue<RetainPtr<CPDF_Object>>* queue) {
    if (!value)
      return;
    if (const CPDF_Reference* ref = value->AsReference()) {
      if (ref->GetRefObjNum() >= first_new)
        queue->push(dest()->GetMutableIndirectObject(ref->GetRefObjNum()));
      return;
    }
    queue->push(std::move(value));
  }
};

// Copies what a page draws (its content streams, resources and transparency group) from a page of
// another document into a page dictionary of this one, leaving the rest of that dictionary alone; see
// FPDFTolva_ReplacePageContent.
class ContentImporter final : public CPDF_PageOrganizer {
 public:
  ContentImporter(CPDF_Document* dest, CPDF_Document* src) : CPDF_PageOrganizer(dest, src) {}

  bool Import(const CPDF_Dictionary* src_page, CPDF_Dictionary* page) {
    return ImportAll({{src_page, page}});
  }

  // Each source page's content into its page, in one go: what the source pages share (fonts,
  // images) is copied once and shared by the pages again. All or nothing: the copies are made in
  // holders first, so that a failure leaves every page as it was.
  bool ImportAll(const std::vector<std::pair<const CPDF_Dictionary*, CPDF_Dictionary*>>& pairs) {
    // A reference back to a source page (rare in content, but legal) names the page it goes to.
    for (const auto& [src_page, page] : pairs)
      AddObjectMapping(src_page->GetObjNum(), page->GetObjNum());
    std::vector<RetainPtr<CPDF_Dictionary>> holders;
    for (const auto& [src_page, page] : pairs) {
      auto holder = pdfium::MakeRetain<CPDF_Dictionary>();
      for (const char* key : kContentKeys) {
        RetainPtr<const CPDF_Object> value = src_page->GetObjectFor(key);
        if (!value && ByteStringView(key) == "Resources")
          value = InheritedValue(src_page, key);
        if (value)
          holder->SetFor(key, value->Clone());
      }
      const size_t copied = holder->size();
      // A reference that cannot be carried over drops its entry: then the content would be incomplete.
      if (!UpdateReference(holder) || holder->size() != copied)
        return false;
      holders.push_back(std::move(holder));
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
      CPDF_Dictionary* page = pairs[i].second;
      for (const char* key : kContentKeys) {
        if (RetainPtr<CPDF_Object> value = holders[i]->GetMutableObjectFor(key))
          page->SetFor(key, std::move(value));
        else
          page->RemoveFor(key);
      }
      // Without resources of its own the page would inherit those of its page tree, which the new
      // content does not use.
      if (!page->KeyExist("Resources"))
        page->SetNewFor<CPDF_Dictionary>("Resources");
    }
    return true;
  }

 private:
  static constexpr const char* kContentKeys[] = {"Contents", "Resources", "Group"};
};

// Whether |dict| is part of the document's structure: the catalog, a page-tree node or a page. A
// damaged file's trailer may name one of those as its /Info.
bool IsStructural(CPDF_Document* doc, const CPDF_Dictionary* dict) {
  if (dict == doc->GetRoot())
    return true;
  const ByteString type = dict->GetNameFor("Type");
  return type == "Catalog" || type == "Pages" || type == "Page" || dict->KeyExist("Kids");
}

// The information dictionary that the trailer names, unless that is part of the document's
// structure. Resolved from the trailer each time: CPDF_Document::GetInfo() keeps the first answer,
// and FPDFTolva_ClearInfo() may link a new dictionary.
RetainPtr<CPDF_Dictionary> TrailerInfo(CPDF_Document* doc) {
  CPDF_Parser* parser = doc->GetParser();
  if (!parser || !parser->GetTrailer())
    return doc->GetInfo();  // a new document's own, which only the trailer holds
  const CPDF_Reference* ref = ToReference(parser->GetTrailer()->GetObjectFor("Info").Get());
  RetainPtr<CPDF_Dictionary> info =
      ref ? ToDictionary(doc->GetOrParseIndirectObject(ref->GetRefObjNum())) : nullptr;
  if (!info || IsStructural(doc, info.Get()))
    return nullptr;
  return info;
}

// Links a new, empty information dictionary to the trailer of a parsed document (its trailer is
// written from the parser's). Whatever /Info named before stays as it was.
RetainPtr<CPDF_Dictionary> LinkNewInfo(CPDF_Document* doc) {
  CPDF_Parser* parser = doc->GetParser();
  if (!parser || !parser->GetTrailer())
    return nullptr;
  auto info = doc->NewIndirect<CPDF_Dictionary>();
  const_cast<CPDF_Dictionary*>(parser->GetTrailer())
      ->SetNewFor<CPDF_Reference>("Info", doc, info->GetObjNum());
  return info;
}

RetainPtr<CPDF_Dictionary> InfoDict(CPDF_Document* doc, bool create) {
  if (RetainPtr<CPDF_Dictionary> info = TrailerInfo(doc))
    return info;
  return create ? LinkNewInfo(doc) : nullptr;
}

// Whether |info| was made in this session rather than read from the file: only the trailer can
// hold it then.
bool IsNewObject(CPDF_Document* doc, const CPDF_Object* object) {
  CPDF_Parser* parser = doc->GetParser();
  return !parser || object->GetObjNum() > parser->GetLastObjNum();
}

// Cuts references to pages outside the page tree; see FPDFTolva_DetachStrayPageReferences.
class StrayPageCutter {
 public:
  StrayPageCutter(CPDF_Document* doc, std::map<uint32_t, uint32_t> redirects)
      : doc_(doc),
        tree_(PageTreeObjectNumbers(doc)),
        structure_(StructureObjectNumbers(doc)),
        redirects_(std::move(redirects)) {}

  int Run() {
    std::queue<RetainPtr<CPDF_Object>> queue;
    if (CPDF_Parser* parser = doc_->GetParser(); parser && parser->GetTrailer())
      queue.push(pdfium::WrapRetain(const_cast<CPDF_Dictionary*>(parser->GetTrailer())));
    // Also when the trailer's /Root does not resolve: PDFium reads a file without pages by
    // rebuilding its cross-reference table, after which the catalog is the document's own object.
    if (RetainPtr<CPDF_Dictionary> root = doc_->GetMutableRoot())
      queue.push(root);
    if (RetainPtr<CPDF_Dictionary> info = TrailerInfo(doc_))
      queue.push(info);
    while (!queue.empty()) {
      RetainPtr<CPDF_Object> object = queue.front();
      queue.pop();
      if (!object || !seen_.insert(object.Get()).second)
        continue;
      if (CPDF_Stream* stream = object->AsMutableStream()) {
        queue.push(stream->GetMutableDict());
      } else if (CPDF_Array* array = object->AsMutableArray()) {
        VisitArray(array, &queue);
      } else if (CPDF_Dictionary* dict = object->AsMutableDictionary()) {
        VisitDict(dict, &queue);
      }
    }
    RemoveOrphanedFields();
    return changes_;
  }

 private:
  enum class Verdict { keep, redirect, cut };

  // Only a destination (an array that starts with the page) follows a replaced page to its
  // replacement; any other reference (an annotation's /P, a structure element's /Pg) is cut.
  Verdict Judge(const CPDF_Object* value, bool may_redirect, uint32_t* target) {
    const CPDF_Reference* ref = value ? value->AsReference() : nullptr;
    if (!ref)
      return Verdict::keep;
    const uint32_t objnum = ref->GetRefObjNum();
    // A damaged file may type its catalog or a page-tree node /Page: those are no removed pages.
    if (tree_.count(objnum) || structure_.count(objnum))
      return Verdict::keep;
    auto it = redirects_.find(objnum);
    if (it == redirects_.end()) {
      RetainPtr<const CPDF_Object> direct = ref->GetDirect();
      if (!IsPageDict(direct ? direct->AsDictionary() : nullptr))
        return Verdict::keep;
    }
    // Follow a chain of replacements to the page that stands in the tree now.
    std::set<uint32_t> seen;
    while (may_redirect && it != redirects_.end() && seen.insert(it->second).second) {
      if (tree_.count(it->second)) {
        *target = it->second;
        return Verdict::redirect;
      }
      it = redirects_.find(it->second);
    }
    return Verdict::cut;
  }

  void VisitArray(CPDF_Array* array, std::queue<RetainPtr<CPDF_Object>>* queue) {
    for (size_t i = 0; i < array->size(); ++i) {
      RetainPtr<CPDF_Object> value = array->GetMutableObjectAt(i);
      uint32_t target = 0;
      switch (Judge(value.Get(), i == 0, &target)) {
        case Verdict::redirect:
          array->SetNewAt<CPDF_Reference>(i, doc_, target);
          ++changes_;
          break;
        case Verdict::cut:
          array->SetNewAt<CPDF_Null>(i);
          ++changes_;
          break;
        case Verdict::keep:
          Follow(std::move(value), queue);
          break;
      }
    }
  }

  void VisitDict(CPDF_Dictionary* dict, std::queue<RetainPtr<CPDF_Object>>* queue) {
    // The page tree itself lists only pages in the tree; its /Parent links go upwards.
    const bool is_tree_node = dict->GetNameFor("Type") == "Pages";
    for (const ByteString& key : dict->GetKeys()) {
      RetainPtr<CPDF_Object> value = dict->GetMutableObjectFor(key.AsStringView());
      if (is_tree_node && key == "Kids") {
        Follow(std::move(value), queue);
        continue;
      }
      uint32_t target = 0;
      switch (Judge(value.Get(), false, &target)) {
        case Verdict::redirect:
          dict->SetNewFor<CPDF_Reference>(key, doc_, target);
          ++changes_;
          break;
        case Verdict::cut:
          // A damaged page whose /Parent is a page out of the tree inherits from it all the same:
          // it keeps what it inherits.
          if (key == "Parent")
            PinInheritedAttributes(dict);
          dict->RemoveFor(key.AsStringView());
          if (key == "P")
            orphaned_.insert(dict);
          ++changes_;
          break;
        case Verdict::keep:
          Follow(std::move(value), queue);
          break;
      }
    }
  }

  void Follow(RetainPtr<CPDF_Object> value, std::queue<RetainPtr<CPDF_Object>>* queue) {
    if (!value)
      return;
    if (value->AsReference()) {
      RetainPtr<CPDF_Object> direct = value->GetMutableDirect();
      if (direct)
        queue->push(std::move(direct));
      return;
    }
    queue->push(std::move(value));
  }

  // Widgets whose page left the document leave the form too, with the fields that have no widget
  // left, so that no field value of a removed page stays in the file.
  void RemoveOrphanedFields() {
    RetainPtr<CPDF_Dictionary> root = doc_->GetMutableRoot();
    RetainPtr<CPDF_Dictionary> form = root ? root->GetMutableDictFor("AcroForm") : nullptr;
    RetainPtr<CPDF_Array> fields = form ? form->GetMutableArrayFor("Fields") : nullptr;
    std::set<const CPDF_Object*> visiting;
    if (fields && !orphaned_.empty())
      Prune(fields.Get(), 0, &visiting);
    DropUnlistedCalculations(form.Get(), fields.Get());
  }

  // The calculation order names only fields of the field tree: a field that left it with its
  // page (see tolva_form_fields.h) would otherwise keep its value in the file.
  void DropUnlistedCalculations(CPDF_Dictionary* form, const CPDF_Array* fields) {
    RetainPtr<CPDF_Array> order = form ? form->GetMutableArrayFor("CO") : nullptr;
    if (!order)
      return;
    std::set<const CPDF_Dictionary*> listed;
    std::vector<const CPDF_Dictionary*> pending;
    for (size_t i = 0; fields && i < fields->size(); ++i)
      pending.push_back(fields->GetDictAt(i).Get());
    while (!pending.empty()) {
      const CPDF_Dictionary* field = pending.back();
      pending.pop_back();
      if (!field || !listed.insert(field).second)
        continue;
      RetainPtr<const CPDF_Array> kids = field->GetArrayFor("Kids");
      for (size_t i = 0; kids && i < kids->size(); ++i)
        pending.push_back(kids->GetDictAt(i).Get());
    }
    for (size_t i = order->size(); i-- > 0;) {
      if (!listed.count(order->GetDictAt(i).Get())) {
        order->RemoveAt(i);
        ++changes_;
      }
    }
  }

  // Removes orphaned widgets and emptied fields from |kids|; returns whether anything is left.
  bool Prune(CPDF_Array* kids, int depth, std::set<const CPDF_Object*>* visiting) {
    if (depth > kMaxTreeDepth || !visiting->insert(kids).second)
      return true;
    for (size_t i = kids->size(); i-- > 0;) {
      RetainPtr<CPDF_Dictionary> kid = kids->GetMutableDictAt(i);
      if (!kid)
        continue;
      // A damaged file may list a field in its page tree, its widgets as pages: the tree keeps
      // them, and its /Count with them.
      if (tree_.count(kid->GetObjNum()) || structure_.count(kid->GetObjNum()))
        continue;
      if (orphaned_.count(kid.Get())) {
        kids->RemoveAt(i);
        ++changes_;
        continue;
      }
      RetainPtr<CPDF_Array> grandkids = kid->GetMutableArrayFor("Kids");
      if (grandkids && grandkids->size() > 0 && !Prune(grandkids.Get(), depth + 1, visiting)) {
        kids->RemoveAt(i);
        ++changes_;
      }
    }
    visiting->erase(kids);
    return kids->size() > 0;
  }

  CPDF_Document* const doc_;
  const std::set<uint32_t> tree_;
  const std::set<uint32_t> structure_;
  const std::map<uint32_t, uint32_t> redirects_;
  std::set<const CPDF_Object*> seen_;
  std::set<const CPDF_Dictionary*> orphaned_;
  int changes_ = 0;
};

}  // namespace

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_RepairPageTree(FPDF_DOCUMENT document) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || !doc->GetParser())
    return doc ? doc->GetPageCount() : -1;
  bool changed = false;
  const int count = RepairPageTree(doc, &changed);
  // The page list caches object numbers by index: a repaired tree is read afresh.
  if (changed || (count >= 0 && count != doc->GetPageCount()))
    doc->LoadPages();
  return doc->GetPageCount();
}

FPDF_EXPORT unsigned int FPDF_CALLCONV
FPDFTolva_GetPageObjectNumber(FPDF_DOCUMENT document, int page_index) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || page_index < 0 || page_index >= doc->GetPageCount())
    return 0;
  RetainPtr<const CPDF_Dictionary> dict = doc->GetPageDictionary(page_index);
  return dict ? dict->GetObjNum() : 0;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_PageLoads(FPDF_DOCUMENT document, int page_index) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || page_index < 0 || page_index >= doc->GetPageCount())
    return false;
  return CPDF_Page::IsValidPageDictLoose(doc->GetPageDictionary(page_index).Get());
}

FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_GetPageHandleObjectNumber(FPDF_PAGE page) {
  CPDF_Page* pdf_page = CPDFPageFromFPDFPage(page);
  if (!pdf_page || !pdf_page->GetDict())
    return 0;
  return pdf_page->GetDict()->GetObjNum();
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_GetPageBox(FPDF_PAGE page,
                                                        FPDF_BYTESTRING key,
                                                        FS_RECTF* rect) {
  CPDF_Page* pdf_page = CPDFPageFromFPDFPage(page);
  if (!pdf_page || !pdf_page->GetDict() || !key || !rect)
    return false;
  return ReadPageBox(pdf_page->GetDict().Get(), key, rect);
}

namespace {

// The page dictionary with |object_number|, or null when that object is none.
RetainPtr<const CPDF_Dictionary> PageDictionary(FPDF_DOCUMENT document, unsigned int object_number) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || !object_number)
    return nullptr;
  RetainPtr<const CPDF_Dictionary> dict = ToDictionary(doc->GetOrParseIndirectObject(object_number));
  if (!dict || !CPDF_Page::IsValidPageDictLoose(dict.Get()))
    return nullptr;
  return dict;
}

}  // namespace

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_GetPageObjectBox(FPDF_DOCUMENT document,
                                                              unsigned int object_number,
                                                              FPDF_BYTESTRING key,
                                                              FS_RECTF* rect) {
  RetainPtr<const CPDF_Dictionary> dict = PageDictionary(document, object_number);
  if (!dict || !key || !rect)
    return false;
  return ReadPageBox(dict.Get(), key, rect);
}

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_GetPageObjectRotation(FPDF_DOCUMENT document,
                                                             unsigned int object_number) {
  RetainPtr<const CPDF_Dictionary> dict = PageDictionary(document, object_number);
  if (!dict)
    return -1;
  RetainPtr<const CPDF_Object> value = dict->GetObjectFor("Rotate");
  if (!value)
    value = InheritedValue(dict.Get(), "Rotate");
  // As CPDF_Page::GetPageRotation() reads it.
  const int quarter = value ? (value->GetInteger() / 90) % 4 : 0;
  return quarter < 0 ? quarter + 4 : quarter;
}

FPDF_EXPORT FPDF_PAGE FPDF_CALLCONV
FPDFTolva_LoadPageByObjectNumber(FPDF_DOCUMENT document, unsigned int object_number) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || !object_number)
    return nullptr;
  RetainPtr<CPDF_Dictionary> dict = ToDictionary(doc->GetOrParseIndirectObject(object_number));
  if (!dict || !CPDF_Page::IsValidPageDictLoose(dict.Get()))
    return nullptr;
  auto page = pdfium::MakeRetain<CPDF_Page>(doc, std::move(dict));
  page->AddPageImageCache();
  page->ParseContent();
  return FPDFPageFromIPDFPage(page.Leak());
}

FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_DetachPage(FPDF_DOCUMENT document, int page_index) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || doc->GetExtension() || page_index < 0 || page_index >= doc->GetPageCount())
    return 0;
  RetainPtr<CPDF_Dictionary> dict = doc->GetMutablePageDictionary(page_index);
  if (!dict || !dict->GetObjNum())
    return 0;
  PinInheritedAttributes(dict.Get());
  const uint32_t number = doc->DeletePage(page_index);
  if (number)
    tolva_form_fields::DetachPageFields(doc, dict.Get());
  return number;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_AttachPage(FPDF_DOCUMENT document,
                                                        unsigned int object_number,
                                                        int page_index) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || doc->GetExtension() || !object_number || page_index < 0 || page_index > doc->GetPageCount())
    return false;
  RetainPtr<CPDF_Dictionary> dict = ToDictionary(doc->GetOrParseIndirectObject(object_number));
  if (!dict || !CPDF_Page::IsValidPageDictLoose(dict.Get()) || IsInPageTree(doc, object_number))
    return false;

  // PDFium inserts only fresh page dictionaries; insert a placeholder with its tree bookkeeping,
  // then let the placeholder's place in its parent's /Kids name the kept dictionary instead.
  RetainPtr<CPDF_Dictionary> placeholder = doc->CreateNewPage(page_index);
  if (!placeholder)
    return false;
  const uint32_t placeholder_number = placeholder->GetObjNum();
  RetainPtr<CPDF_Dictionary> parent = placeholder->GetMutableDictFor("Parent");
  RetainPtr<CPDF_Array> kids = parent ? parent->GetMutableArrayFor("Kids") : nullptr;
  bool swapped = false;
  for (size_t i = 0; kids && i < kids->size(); ++i) {
    const CPDF_Reference* ref = ToReference(kids->GetObjectAt(i).Get());
    if (ref && ref->GetRefObjNum() == placeholder_number) {
      kids->SetNewAt<CPDF_Reference>(i, doc, object_number);
      swapped = true;
      break;
    }
  }
  if (!swapped) {
    // Not expected; undo the insertion rather than leave a blank page behind.
    doc->DeletePage(page_index);
    doc->DeleteIndirectObject(placeholder_number);
    return false;
  }
  dict->SetNewFor<CPDF_Name>("Type", "Page");
  dict->SetNewFor<CPDF_Reference>("Parent", doc, parent->GetObjNum());
  doc->SetPageObjNum(page_index, object_number);
  doc->DeleteIndirectObject(placeholder_number);
  ShieldFromInheritance(dict.Get());
  tolva_form_fields::AttachPageFields(doc, dict.Get());
  return true;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ImportPage(FPDF_DOCUMENT document,
                                                        FPDF_PAGE source_page,
                                                        int page_index) {
  CPDF_Document* dest = CPDFDocumentFromFPDFDocument(document);
  CPDF_Page* page = CPDFPageFromFPDFPage(source_page);
  if (!dest || !page || !page->GetDocument() || page->GetDocument() == dest || dest->GetExtension() ||
      page_index < 0 || page_index > dest->GetPageCount())
    return false;
  PageImporter importer(dest, page->GetDocument());
  return importer.Import(page->GetDict(), page_index);
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ImportPageJoiningFields(FPDF_DOCUMENT document,
                                                                     FPDF_PAGE source_page,
                                                                     int page_index) {
  CPDF_Document* dest = CPDFDocumentFromFPDFDocument(document);
  CPDF_Page* page = CPDFPageFromFPDFPage(source_page);
  if (!dest || !page || !page->GetDocument() || page->GetDocument() == dest || dest->GetExtension() ||
      page_index < 0 || page_index > dest->GetPageCount())
    return false;
  PageImporter importer(dest, page->GetDocument());
  importer.JoinFields();
  return importer.Import(page->GetDict(), page_index);
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ReplacePageContent(FPDF_DOCUMENT document,
                                                                unsigned int object_number,
                                                                FPDF_PAGE source_page) {
  CPDF_Document* dest = CPDFDocumentFromFPDFDocument(document);
  CPDF_Page* source = CPDFPageFromFPDFPage(source_page);
  if (!dest || !object_number || !source || !source->GetDocument() || source->GetDocument() == dest ||
      dest->GetExtension())
    return false;
  RetainPtr<CPDF_Dictionary> dict = ToDictionary(dest->GetOrParseIndirectObject(object_number));
  if (!dict || !CPDF_Page::IsValidPageDictLoose(dict.Get()))
    return false;
  ContentImporter importer(dest, source->GetDocument());
  return importer.Import(source->GetDict().Get(), dict.Get());
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ReplacePagesContent(FPDF_DOCUMENT document,
                                                                 const unsigned int* object_numbers,
                                                                 FPDF_DOCUMENT source,
                                                                 unsigned long count) {
  CPDF_Document* dest = CPDFDocumentFromFPDFDocument(document);
  CPDF_Document* src = CPDFDocumentFromFPDFDocument(source);
  if (!dest || !src || dest == src || dest->GetExtension() || (count && !object_numbers) ||
      count != static_cast<unsigned long>(src->GetPageCount()))
    return false;
  std::vector<RetainPtr<const CPDF_Dictionary>> src_pages;
  std::vector<RetainPtr<CPDF_Dictionary>> pages;
  std::set<uint32_t> distinct;
  for (unsigned long i = 0; i < count; ++i) {
    // SAFETY: the caller passes |count| object numbers.
    const unsigned int number = UNSAFE_BUFFERS(object_numbers[i]);
    RetainPtr<CPDF_Dictionary> dict = number ? ToDictionary(dest->GetOrParseIndirectObject(number)) : nullptr;
    RetainPtr<const CPDF_Dictionary> src_page = src->GetPageDictionary(static_cast<int>(i));
    // A page named twice would get two copies of the content, one of them for nothing.
    if (!dict || !CPDF_Page::IsValidPageDictLoose(dict.Get()) || !src_page || !distinct.insert(number).second)
      return false;
    pages.push_back(std::move(dict));
    src_pages.push_back(std::move(src_page));
  }
  std::vector<std::pair<const CPDF_Dictionary*, CPDF_Dictionary*>> pairs;
  for (unsigned long i = 0; i < count; ++i)
    pairs.emplace_back(src_pages[i].Get(), pages[i].Get());
  ContentImporter importer(dest, src);
  return importer.ImportAll(pairs);
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ImportPagesByIndex(FPDF_DOCUMENT document,
                                                                FPDF_DOCUMENT source,
                                                                const int* page_indices,
                                                                unsigned long length,
                                                                int page_index) {
  CPDF_Document* dest = CPDFDocumentFromFPDFDocument(document);
  CPDF_Document* src = CPDFDocumentFromFPDFDocument(source);
  if (!dest || !src || dest == src || dest->GetExtension() || (length && !page_indices) || page_index < 0 ||
      page_index > dest->GetPageCount())
    return false;
  std::vector<RetainPtr<const CPDF_Dictionary>> pages;
  pages.reserve(length);
  const int count = src->GetPageCount();
  for (unsigned long i = 0; i < length; ++i) {
    // SAFETY: the caller passes |length| indices.
    const int index = UNSAFE_BUFFERS(page_indices[i]);
    if (index < 0 || index >= count)
      return false;
    RetainPtr<const CPDF_Dictionary> dict = src->GetPageDictionary(index);
    if (!dict)
      return false;
    pages.push_back(std::move(dict));
  }
  PageImporter importer(dest, src);
  return importer.ImportAll(pages, page_index);
}

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_GetInfoKeyCount(FPDF_DOCUMENT document) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  RetainPtr<CPDF_Dictionary> info = doc ? InfoDict(doc, false) : nullptr;
  return info ? static_cast<int>(info->size()) : 0;
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetInfoKey(FPDF_DOCUMENT document,
                                                            int index,
                                                            char* buffer,
                                                            unsigned long buflen) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  RetainPtr<CPDF_Dictionary> info = doc ? InfoDict(doc, false) : nullptr;
  if (!info || index < 0)
    return 0;
  const std::vector<ByteString> keys = info->GetKeys();
  if (static_cast<size_t>(index) >= keys.size())
    return 0;
  // SAFETY: the caller passes a buffer of |buflen| bytes.
  return NulTerminateMaybeCopyAndReturnLength(keys[index],
                                              UNSAFE_BUFFERS(SpanFromFPDFApiArgs(buffer, buflen)));
}

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_GetInfoValueType(FPDF_DOCUMENT document,
                                                        FPDF_BYTESTRING key) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  RetainPtr<CPDF_Dictionary> info = doc ? InfoDict(doc, false) : nullptr;
  if (!info || !key)
    return FPDF_OBJECT_UNKNOWN;
  RetainPtr<const CPDF_Object> value = info->GetDirectObjectFor(key);
  return value ? value->GetType() : FPDF_OBJECT_UNKNOWN;
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetInfoValue(FPDF_DOCUMENT document,
                                                              FPDF_BYTESTRING key,
                                                              void* buffer,
                                                              unsigned long buflen) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  RetainPtr<CPDF_Dictionary> info = doc ? InfoDict(doc, false) : nullptr;
  if (!info || !key)
    return 0;
  RetainPtr<const CPDF_Object> value = info->GetDirectObjectFor(key);
  if (!value)
    return 0;
  WideString text;
  switch (value->GetType()) {
    case CPDF_Object::kString:
      text = value->GetUnicodeText();
      break;
    case CPDF_Object::kBoolean:
      text = value->GetInteger() ? L"true" : L"false";
      break;
    case CPDF_Object::kName:
    case CPDF_Object::kNumber:
      text = WideString::FromLatin1(value->GetString().AsStringView());
      break;
    default:
      break;
  }
  // SAFETY: the caller passes a buffer of |buflen| bytes.
  return Utf16EncodeMaybeCopyAndReturnLength(text, UNSAFE_BUFFERS(SpanFromFPDFApiArgs(buffer, buflen)));
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetInfoValue(FPDF_DOCUMENT document,
                                                          FPDF_BYTESTRING key,
                                                          int type,
                                                          FPDF_WIDESTRING value) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || !key || !*key || !value)
    return false;
  RetainPtr<CPDF_Dictionary> info = InfoDict(doc, true);
  if (!info)
    return false;
  // SAFETY: the caller passes a NUL-terminated string.
  const WideString text = UNSAFE_BUFFERS(WideStringFromFPDFWideString(value));
  const ByteString name(key);
  switch (type) {
    case FPDF_OBJECT_STRING:
      info->SetNewFor<CPDF_String>(name, text.AsStringView());
      return true;
    case FPDF_OBJECT_NAME:
      info->SetNewFor<CPDF_Name>(name, text.ToUTF8());
      return true;
    case FPDF_OBJECT_NUMBER:
      info->SetNewFor<CPDF_Number>(name, text.ToUTF8().AsStringView());
      return true;
    case FPDF_OBJECT_BOOLEAN:
      info->SetNewFor<CPDF_Boolean>(name, text == L"true");
      return true;
    default:
      return false;
  }
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ClearInfo(FPDF_DOCUMENT document) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc)
    return false;
  // A dictionary read from the file may be held by more than the trailer (a damaged file's /Info
  // can be any object): it is left alone and the trailer gets a dictionary of its own.
  RetainPtr<CPDF_Dictionary> info = TrailerInfo(doc);
  if (info && IsNewObject(doc, info.Get())) {
    for (const ByteString& key : info->GetKeys())
      info->RemoveFor(key.AsStringView());
  } else if (doc->GetParser() && doc->GetParser()->GetTrailer() &&
             doc->GetParser()->GetTrailer()->KeyExist("Info")) {
    LinkNewInfo(doc);
  }
  if (RetainPtr<CPDF_Dictionary> root = doc->GetMutableRoot())
    root->RemoveFor("Metadata");
  return true;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_HasMetadataStream(FPDF_DOCUMENT document) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  return doc && doc->GetRoot() && doc->GetRoot()->KeyExist("Metadata");
}

FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_GetMetadataObjectNumber(FPDF_DOCUMENT document) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  const CPDF_Dictionary* root = doc ? doc->GetRoot() : nullptr;
  const CPDF_Reference* ref = root ? ToReference(root->GetObjectFor("Metadata").Get()) : nullptr;
  if (!ref)
    return 0;
  RetainPtr<const CPDF_Object> target = ref->GetDirect();
  return target && target->IsStream() ? ref->GetRefObjNum() : 0;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetMetadataObjectNumber(FPDF_DOCUMENT document,
                                                                     unsigned int object_number) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  RetainPtr<CPDF_Dictionary> root = doc ? doc->GetMutableRoot() : nullptr;
  if (!root)
    return false;
  if (object_number == 0) {
    root->RemoveFor("Metadata");
    return true;
  }
  RetainPtr<CPDF_Object> target = doc->GetOrParseIndirectObject(object_number);
  if (!target || !target->IsStream())
    return false;
  root->SetNewFor<CPDF_Reference>("Metadata", doc, object_number);
  return true;
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetMetadataStream(FPDF_DOCUMENT document,
                                                                   void* buffer,
                                                                   unsigned long buflen) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  RetainPtr<const CPDF_Stream> stream = doc && doc->GetRoot() ? doc->GetRoot()->GetStreamFor("Metadata") : nullptr;
  if (!stream)
    return 0;
  auto data = pdfium::MakeRetain<CPDF_StreamAcc>(std::move(stream));
  data->LoadAllDataFiltered();
  const pdfium::span<const uint8_t> bytes = data->GetSpan();
  if (buffer && buflen >= bytes.size() && !bytes.empty())
    UNSAFE_BUFFERS(memcpy(buffer, bytes.data(), bytes.size()));
  return static_cast<unsigned long>(bytes.size());
}

FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_GetDestPageObjectNumber(FPDF_DOCUMENT document,
                                                                       FPDF_DEST dest) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  const CPDF_Array* array = CPDFArrayFromFPDFDest(dest);
  if (!doc || !array || array->IsEmpty())
    return 0;
  const CPDF_Reference* ref = ToReference(array->GetObjectAt(0).Get());
  if (!ref)
    return 0;
  RetainPtr<const CPDF_Object> target = ref->GetDirect();
  const CPDF_Dictionary* dict = target ? target->AsDictionary() : nullptr;
  if (!dict || !CPDF_Page::IsValidPageDictLoose(dict))
    return 0;
  return ref->GetRefObjNum();
}

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_DetachStrayPageReferences(FPDF_DOCUMENT document,
                                                                 const unsigned int* from,
                                                                 const unsigned int* to,
                                                                 unsigned long count) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || (count && (!from || !to)))
    return -1;
  std::map<uint32_t, uint32_t> redirects;
  for (unsigned long i = 0; i < count; ++i) {
    // SAFETY: the caller passes arrays of |count| entries.
    UNSAFE_BUFFERS(redirects[from[i]] = to[i]);
  }
  StrayPageCutter cutter(doc, std::move(redirects));
  return cutter.Run();
}

