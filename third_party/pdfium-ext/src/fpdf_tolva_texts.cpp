// Entry points for the texts a document keeps beside its pages; see fpdf_tolva_texts.h.

#include "fpdf_tolva_texts.h"

#include <stdint.h>

#include <cstring>
#include <memory>
#include <optional>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "core/fpdfapi/parser/cpdf_array.h"
#include "core/fpdfapi/parser/cpdf_dictionary.h"
#include "core/fpdfapi/parser/cpdf_document.h"
#include "core/fpdfapi/parser/cpdf_name.h"
#include "core/fpdfapi/parser/cpdf_object.h"
#include "core/fpdfapi/parser/cpdf_parser.h"
#include "core/fpdfapi/parser/cpdf_reference.h"
#include "core/fpdfapi/parser/cpdf_stream.h"
#include "core/fpdfapi/parser/cpdf_stream_acc.h"
#include "core/fpdfapi/parser/cpdf_string.h"
#include "core/fpdfapi/parser/fpdf_parser_decode.h"
#include "core/fpdfdoc/cpdf_filespec.h"
#include "core/fpdfdoc/cpdf_formcontrol.h"
#include "core/fpdfdoc/cpdf_formfield.h"
#include "core/fpdfdoc/cpdf_generateap.h"
#include "core/fpdfdoc/cpdf_interactiveform.h"
#include "core/fpdfdoc/cpdf_nametree.h"
#include "core/fxcrt/bytestring.h"
#include "core/fxcrt/retain_ptr.h"
#include "core/fxcrt/widestring.h"
#include "fpdfsdk/cpdfsdk_formfillenvironment.h"
#include "fpdfsdk/cpdfsdk_helpers.h"
#include "fpdfsdk/cpdfsdk_interactiveform.h"
#include "public/fpdfview.h"

namespace {

// Deeper than any real structure tree; guards against loops and exhaustion in hostile files.
constexpr int kMaxTreeDepth = 256;
// More than any real document holds; a hostile one is cut off here.
constexpr size_t kMaxListed = 100000;

// Returns the length in bytes including the terminator, and copies when the buffer is large
// enough. "Ab" needs 6 bytes, two UTF-16 units and the terminator. An empty text still gives 2,
// which keeps it apart from the 0 that the callers return for a missing one.
unsigned long CopyText(const WideString& text, void* buffer, unsigned long buflen) {
  // SAFETY: the caller passes a buffer of |buflen| bytes.
  return Utf16EncodeMaybeCopyAndReturnLength(text, UNSAFE_BUFFERS(SpanFromFPDFApiArgs(buffer, buflen)));
}

// Null must be ruled out before the call, as the callers here do.
WideString WideFrom(FPDF_WIDESTRING value) {
  // SAFETY: the caller passes a NUL-terminated string.
  return UNSAFE_BUFFERS(WideStringFromFPDFWideString(value));
}

// A string or a name as text: a text string decoded, a name's bytes as PDFDocEncoding or UTF-8
// would give them.
WideString TextOf(const CPDF_Object* value) {
  if (!value)
    return WideString();
  if (value->IsString())
    return value->GetUnicodeText();
  if (value->IsName())
    return PDF_DecodeText(value->GetString().unsigned_span());
  // Other types, such as arrays and numbers, give an empty text. Callers that must tell this from
  // an empty string check the type first.
  return WideString();
}

// Every dictionary reachable from the document's trailer (or its catalog when it has none), stream
// dictionaries included, each once, in breadth-first order from the trailer.
std::vector<RetainPtr<CPDF_Dictionary>> ReachableDictionaries(CPDF_Document* doc) {
  // Several index-based entry points rely on the order of this list: as long as the document is
  // unchanged, two calls walk it in the same order.
  std::vector<RetainPtr<CPDF_Dictionary>> dicts;
  std::set<const CPDF_Object*> seen;
  std::queue<RetainPtr<CPDF_Object>> queue;
  // The parser hands out its trailer as const, but callers change the dictionaries found here, so
  // the const is cast away.
  if (CPDF_Parser* parser = doc->GetParser(); parser && parser->GetTrailer())
    queue.push(pdfium::WrapRetain(const_cast<CPDF_Dictionary*>(parser->GetTrailer())));
  else if (RetainPtr<CPDF_Dictionary> root = doc->GetMutableRoot())
    queue.push(root);
  const auto follow = [&queue](RetainPtr<CPDF_Object> value) {
    if (!value)
      return;
    if (value->IsReference()) {
      if (RetainPtr<CPDF_Object> direct = value->GetMutableDirect())
        queue.push(std::move(direct));
      return;
    }
    // Strings, numbers and names lead to no dictionary and are not queued.
    if (value->IsArray() || value->IsDictionary() || value->IsStream())
      queue.push(std::move(value));
  };
  while (!queue.empty()) {
    RetainPtr<CPDF_Object> object = queue.front();
    queue.pop();
    // Marked by address when taken out, so an object queued over several references is listed once
    // and loops end.
    if (!object || !seen.insert(object.Get()).second)
      continue;
    if (CPDF_Stream* stream = object->AsMutableStream()) {
      follow(stream->GetMutableDict());
    } else if (CPDF_Array* array = object->AsMutableArray()) {
      for (size_t i = 0; i < array->size(); ++i)
        follow(array->GetMutableObjectAt(i));
    } else if (CPDF_Dictionary* dict = object->AsMutableDictionary()) {
      dicts.push_back(pdfium::WrapRetain(dict));
      // The values are copied out first and followed after the lock is released, so that resolving
      // a reference, which may load an object, does not happen while the dictionary is locked.
      std::vector<RetainPtr<CPDF_Object>> values;
      {
        CPDF_DictionaryLocker locker(dict);
        for (const auto& entry : locker)
          values.push_back(entry.second);
      }
      for (auto& value : values)
        follow(std::move(value));
    }
  }
  return dicts;
}

// --- Structure tree ---------------------------------------------------------------------------------

void CollectStructElements(RetainPtr<CPDF_Object> kids,
                           int depth,
                           std::set<const CPDF_Object*>* seen,
                           std::vector<uint32_t>* numbers) {
  // Called with the value of a /K entry or one item of its array. The depth bounds the recursion,
  // and the list's length bounds the total work.
  if (!kids || depth > kMaxTreeDepth || numbers->size() >= kMaxListed)
    return;
  RetainPtr<CPDF_Object> direct = kids->GetMutableDirect();
  if (CPDF_Array* array = direct ? direct->AsMutableArray() : nullptr) {
    // An array counts as a level too: a chain of arrays can be as long as a file is.
    if (!seen->insert(array).second)
      return;
    // With arrays as /K, each nested element uses two levels, the array and the element. The limit
    // of 256 thus reaches 128 elements deep.
    for (size_t i = 0; i < array->size(); ++i)
      CollectStructElements(array->GetMutableObjectAt(i), depth + 1, seen, numbers);
    return;
  }
  CPDF_Dictionary* element = direct ? direct->AsMutableDictionary() : nullptr;
  // Marked-content ids are plain numbers and end here. An element reached a second time is left
  // out, which also ends loops.
  if (!element || !seen->insert(element).second)
    return;
  // Marked-content and object references name content, not elements.
  const ByteString type = element->GetNameFor("Type");
  if (type == "MCR" || type == "OBJR")
    return;
  // An element stored directly in its parent has no object number to report, but its kids are
  // still visited below. Numbers are added before those of the kids, so parents come first in the
  // list.
  if (element->GetObjNum() && numbers->size() < kMaxListed)
    numbers->push_back(element->GetObjNum());
  CollectStructElements(element->GetMutableObjectFor("K"), depth + 1, seen, numbers);
}

// --- Named destinations ---------------------------------------------------------------------------

// Where the named destination at an index stands: in the name tree, or in the old /Dests dictionary.
struct DestEntry {
  // Chooses which of the next two fields counts: tree_index when true, dict_key when false. The
  // name is filled in for both.
  bool in_tree = false;
  size_t tree_index = 0;
  // The key's raw bytes, kept because the decoded name need not encode back to the same bytes.
  ByteString dict_key;
  WideString name;
};

std::optional<DestEntry> FindDest(CPDF_Document* doc, int index) {
  // Covers a null document as well, so callers can pass on a handle they have not checked.
  if (!doc || index < 0 || !doc->GetRoot())
    return std::nullopt;
  std::unique_ptr<CPDF_NameTree> tree = CPDF_NameTree::Create(doc, "Dests");
  const size_t tree_count = tree ? tree->GetCount() : 0;
  DestEntry entry;
  // One index runs over both places, the name tree first and the old dictionary after it.
  if (static_cast<size_t>(index) < tree_count) {
    entry.in_tree = true;
    entry.tree_index = static_cast<size_t>(index);
    if (!tree->LookupValueAndName(entry.tree_index, &entry.name))
      return std::nullopt;
    return entry;
  }
  RetainPtr<const CPDF_Dictionary> dests = doc->GetRoot()->GetDictFor("Dests");
  if (!dests)
    return std::nullopt;
  // Position within /Dests. With 3 names in the tree, index 4 gives 4 - 3 = 1, the second key of
  // the dictionary.
  size_t wanted = static_cast<size_t>(index) - tree_count;
  size_t i = 0;
  CPDF_DictionaryLocker locker(dests);
  for (const auto& it : locker) {
    // The position follows the dictionary's own iteration order, so indexes hold until a
    // destination is added, removed or renamed.
    if (i++ == wanted) {
      entry.dict_key = it.first;
      entry.name = PDF_DecodeText(it.first.unsigned_span());
      return entry;
    }
  }
  return std::nullopt;
}

// Points every reference by name to |from| at |to|: a /Dest (outline entries, links) and the /D of a
// go-to action, whether written as a string or a name. Returns how many were changed.
int RedirectDestReferences(CPDF_Document* doc, const WideString& from, const WideString& to) {
  int changed = 0;
  for (const RetainPtr<CPDF_Dictionary>& dict : ReachableDictionaries(doc)) {
    const char* key = nullptr;
    if (dict->KeyExist("Dest"))
      key = "Dest";
    else if (dict->KeyExist("D") && dict->GetNameFor("S") == "GoTo")
      key = "D";
    if (!key)
      continue;
    RetainPtr<const CPDF_Object> value = dict->GetDirectObjectFor(key);
    // An explicit destination is an array and is left alone. Names are compared as decoded text,
    // so the same name matches in different encodings.
    if (!value || (!value->IsString() && !value->IsName()) || TextOf(value.Get()) != from)
      continue;
    // Keeps the type that was there, a name or a string. If the entry was a reference, the new
    // value replaces the reference in this dictionary and the object it pointed to is not altered.
    if (value->IsName())
      dict->SetNewFor<CPDF_Name>(key, to.ToUTF8());
    else
      dict->SetNewFor<CPDF_String>(key, to.AsStringView());
    ++changed;
  }
  return changed;
}

// --- Action texts ---------------------------------------------------------------------------------

// One text an action carries: the entry |key| of |dict|.
struct ActionText {
  // A counted reference, so the dictionary can be read or changed after the walk that found it.
  // For a file specification it is that dictionary, not the action.
  RetainPtr<CPDF_Dictionary> dict;
  ByteString key;
};

void AddFileTexts(const RetainPtr<CPDF_Dictionary>& action, std::vector<ActionText>* texts) {
  // /F of an action is either the file name itself or a file specification dictionary.
  RetainPtr<CPDF_Object> file = action->GetMutableDirectObjectFor("F");
  if (!file)
    return;
  if (file->IsString()) {
    texts->push_back({action, "F"});
    return;
  }
  CPDF_Dictionary* spec = file->AsMutableDictionary();
  if (!spec)
    return;
  // A specification can hold the same file name under several keys. Each one that is a string is
  // listed as a text of its own, so a caller who replaces the name has to replace them all.
  for (const char* key : {"F", "UF", "DOS", "Mac", "Unix"}) {
    RetainPtr<const CPDF_Object> value = spec->GetDirectObjectFor(key);
    if (value && value->IsString())
      texts->push_back({pdfium::WrapRetain(spec), key});
  }
}

// Builds the list anew on each call. A text's index is its place in this list, and the count, the
// getter and the setter all go through here, so their indexes agree.
std::vector<ActionText> ActionTexts(CPDF_Document* doc) {
  std::vector<ActionText> texts;
  if (!doc)
    return texts;
  for (const RetainPtr<CPDF_Dictionary>& dict : ReachableDictionaries(doc)) {
    // Tested between dictionaries, so the last one examined may take the list slightly over the
    // limit.
    if (texts.size() >= kMaxListed)
      break;
    // Dictionaries that are no actions use /S too, such as structure elements, so a kind not named
    // below adds nothing.
    const ByteString kind = dict->GetNameFor("S");
    if (kind.IsEmpty())
      continue;
    if (kind == "URI") {
      if (RetainPtr<const CPDF_Object> uri = dict->GetDirectObjectFor("URI"); uri && uri->IsString())
        texts.push_back({dict, "URI"});
    } else if (kind == "JavaScript") {
      // A script is stored as a string or, often when long, as a stream. Both are listed under the
      // same key, and ActionTextValue tells them apart.
      RetainPtr<const CPDF_Object> js = dict->GetDirectObjectFor("JS");
      if (js && (js->IsString() || js->IsStream()))
        texts.push_back({dict, "JS"});
    } else if (kind == "Launch" || kind == "GoToR" || kind == "GoToE" || kind == "SubmitForm" ||
               kind == "ImportData") {
      AddFileTexts(dict, &texts);
      if (kind == "Launch") {
        // A launch action may carry its Windows parameters in /Win, with a file name separate from
        // the one in /F.
        if (RetainPtr<CPDF_Dictionary> win = dict->GetMutableDictFor("Win")) {
          RetainPtr<const CPDF_Object> file = win->GetDirectObjectFor("F");
          if (file && file->IsString())
            texts.push_back({win, "F"});
        }
      }
    }
  }
  return texts;
}

WideString ActionTextValue(const ActionText& text) {
  RetainPtr<const CPDF_Object> value = text.dict->GetDirectObjectFor(text.key.AsStringView());
  if (!value)
    return WideString();
  if (const CPDF_Stream* stream = value->AsStream()) {
    auto data = pdfium::MakeRetain<CPDF_StreamAcc>(pdfium::WrapRetain(stream));
    // Applies the stream's filters, so that the text is decoded from the script's own bytes and
    // not from compressed data.
    data->LoadAllDataFiltered();
    return PDF_DecodeText(data->GetSpan());
  }
  return TextOf(value.Get());
}

// --- Attached files -------------------------------------------------------------------------------

// The file specification (/FS) of the file attachment annotation |object_number|.
RetainPtr<const CPDF_Object> AnnotFileSpec(CPDF_Document* doc, uint32_t object_number) {
  // Object number 0 stands for "no object" and is turned away before the lookup.
  if (!doc || !object_number)
    return nullptr;
  RetainPtr<const CPDF_Object> object = doc->GetOrParseIndirectObject(object_number);
  const CPDF_Dictionary* annot = object ? object->AsDictionary() : nullptr;
  // The subtype is checked because the number comes from the caller and may name any object in the
  // document.
  if (!annot || annot->GetNameFor("Subtype") != "FileAttachment")
    return nullptr;
  RetainPtr<const CPDF_Object> spec = annot->GetDirectObjectFor("FS");
  // A specification is a dictionary or a plain file name string; any other type counts as missing.
  return spec && (spec->IsDictionary() || spec->IsString()) ? spec : nullptr;
}

// --- Form fields ----------------------------------------------------------------------------------

CPDF_InteractiveForm* InteractiveForm(FPDF_FORMHANDLE handle) {
  CPDFSDK_FormFillEnvironment* env = CPDFSDKFormFillEnvironmentFromFPDFFormHandle(handle);
  return env ? env->GetInteractiveForm()->GetInteractiveForm() : nullptr;
}

std::vector<CPDF_FormField*> TextFields(FPDF_FORMHANDLE handle) {
  std::vector<CPDF_FormField*> fields;
  CPDF_InteractiveForm* form = InteractiveForm(handle);
  if (!form)
    return fields;
  // The empty name selects the fields of the whole form, and must be the same in both calls so
  // that index and count agree.
  const size_t count = form->CountFields(WideString());
  for (size_t i = 0; i < count && fields.size() < kMaxListed; ++i) {
    CPDF_FormField* field = form->GetField(i, WideString());
    if (!field)
      continue;
    const CPDF_FormField::Type type = field->GetType();
    // These are the types whose value is text a user can enter. Buttons and list boxes are left
    // out, so an index here is not an index into the form's full field list.
    if (type == CPDF_FormField::kText || type == CPDF_FormField::kRichText || type == CPDF_FormField::kFile ||
        type == CPDF_FormField::kComboBox)
      fields.push_back(field);
  }
  return fields;
}

CPDF_FormField* TextFieldAt(FPDF_FORMHANDLE handle, int index) {
  if (index < 0)
    return nullptr;
  // The list is built again for each lookup, so an index stays good only while the form's fields
  // stay the same. No pointer is kept between calls.
  std::vector<CPDF_FormField*> fields = TextFields(handle);
  return static_cast<size_t>(index) < fields.size() ? fields[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetBookmarkTitle(FPDF_BOOKMARK bookmark,
                                                              FPDF_WIDESTRING title) {
  CPDF_Dictionary* dict = CPDFDictionaryFromFPDFBookmark(bookmark);
  if (!dict || !title)
    return false;
  dict->SetNewFor<CPDF_String>("Title", WideFrom(title).AsStringView());
  return true;
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetObjectText(FPDF_DOCUMENT document,
                                                               unsigned int object_number,
                                                               FPDF_BYTESTRING key,
                                                               void* buffer,
                                                               unsigned long buflen) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || !object_number || !key)
    return 0;
  RetainPtr<const CPDF_Object> object = doc->GetOrParseIndirectObject(object_number);
  // For a stream this is its dictionary, so the texts beside a stream's data can be read too.
  const CPDF_Dictionary* dict = object ? object->GetDict().Get() : nullptr;
  if (!dict)
    return 0;
  RetainPtr<const CPDF_Object> value = dict->GetDirectObjectFor(key);
  // 0 means that there is no text under the key. An empty string gives 2, the size of its
  // terminator.
  if (!value || (!value->IsString() && !value->IsName()))
    return 0;
  return CopyText(TextOf(value.Get()), buffer, buflen);
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetObjectText(FPDF_DOCUMENT document,
                                                           unsigned int object_number,
                                                           FPDF_BYTESTRING key,
                                                           FPDF_WIDESTRING value) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || !object_number || !key || !*key)
    return false;
  RetainPtr<CPDF_Object> object = doc->GetOrParseIndirectObject(object_number);
  RetainPtr<CPDF_Dictionary> dict;
  // A stream's dictionary has to be asked for separately, since ToDictionary accepts dictionaries
  // only. An object of another type leaves dict null and the call fails.
  if (object && object->IsStream())
    dict = object->AsMutableStream()->GetMutableDict();
  else if (object)
    dict = ToDictionary(object);
  if (!dict)
    return false;
  // A null value removes the entry, while an empty string stores an empty text. Removing a key
  // that is not there also returns true.
  if (!value)
    dict->RemoveFor(key);
  else
    dict->SetNewFor<CPDF_String>(key, WideFrom(value).AsStringView());
  return true;
}

FPDF_EXPORT unsigned long FPDF_CALLCONV
FPDFTolva_GetStructElementObjectNumbers(FPDF_DOCUMENT document,
                                        unsigned int* buffer,
                                        unsigned long buflen) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  RetainPtr<CPDF_Dictionary> root = doc ? doc->GetMutableRoot() : nullptr;
  RetainPtr<CPDF_Dictionary> tree = root ? root->GetMutableDictFor("StructTreeRoot") : nullptr;
  if (!tree)
    return 0;
  std::vector<uint32_t> numbers;
  // The root counts as seen from the start, so a /K that leads back to it does not list it as an
  // element.
  std::set<const CPDF_Object*> seen = {tree.Get()};
  CollectStructElements(tree->GetMutableObjectFor("K"), 0, &seen, &numbers);
  // Here buflen counts numbers, not bytes. If they do not all fit, none is written, and the
  // returned count tells the caller how large the buffer must be for a second call.
  if (buffer && buflen >= numbers.size()) {
    for (size_t i = 0; i < numbers.size(); ++i)
      UNSAFE_BUFFERS(buffer[i]) = numbers[i];
  }
  return static_cast<unsigned long>(numbers.size());
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetNamedDestName(FPDF_DOCUMENT document,
                                                                  int index,
                                                                  void* buffer,
                                                                  unsigned long buflen) {
  const std::optional<DestEntry> entry = FindDest(CPDFDocumentFromFPDFDocument(document), index);
  // 0 means no destination at this index; a name found gives at least the 2 bytes of its
  // terminator.
  return entry ? CopyText(entry->name, buffer, buflen) : 0;
}

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_RenameNamedDest(FPDF_DOCUMENT document,
                                                       int index,
                                                       FPDF_WIDESTRING name) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  const std::optional<DestEntry> entry = FindDest(doc, index);
  if (!entry || !name)
    return -1;
  const WideString to = WideFrom(name);
  // An empty name is refused, and so is the present one, which would be nothing to rename. Both
  // give -1 before anything is changed.
  if (to.IsEmpty() || to == entry->name)
    return -1;
  if (entry->in_tree) {
    // FindDest's tree ended with that call. The index is still good in a new one, as nothing has
    // changed in between.
    std::unique_ptr<CPDF_NameTree> tree = CPDF_NameTree::Create(doc, "Dests");
    WideString old_name;
    RetainPtr<CPDF_Object> value = tree ? tree->LookupValueAndName(entry->tree_index, &old_name) : nullptr;
    // A name already in the tree is refused, because its destination would otherwise compete with
    // the renamed one.
    if (!value || tree->LookupValue(to))
      return -1;
    // The value goes back under its new name: a reference stays one, a direct array is copied.
    RetainPtr<CPDF_Object> kept =
        value->GetObjNum() ? pdfium::MakeRetain<CPDF_Reference>(doc, value->GetObjNum()) : value->Clone();
    // Deletion comes before adding: the new name goes in at its sorted place, which could shift
    // tree_index onto another entry.
    if (!tree->DeleteValueAndName(entry->tree_index))
      return -1;
    if (!tree->AddValueAndName(std::move(kept), to))
      return -1;
  } else {
    RetainPtr<CPDF_Dictionary> dests = doc->GetMutableRoot()->GetMutableDictFor("Dests");
    const ByteString key = PDF_EncodeText(to.AsStringView());
    // Refuses a key that exists, since SetFor would overwrite that destination.
    if (!dests || dests->KeyExist(key.AsStringView()))
      return -1;
    // Uses the raw key found by FindDest. The value is taken out and put back unchanged under the
    // new key, so a reference stays a reference.
    RetainPtr<CPDF_Object> value = dests->RemoveFor(entry->dict_key.AsStringView());
    if (!value)
      return -1;
    dests->SetFor(key, std::move(value));
  }
  // Runs after the destination has moved, so a failed rename leaves the links as they were. The
  // result is the number of links changed; 0 is a success too, for a destination that none names.
  return RedirectDestReferences(doc, entry->name, to);
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAttachmentKey(FPDF_DOCUMENT document,
                                                                  int index,
                                                                  void* buffer,
                                                                  unsigned long buflen) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || index < 0)
    return 0;
  std::unique_ptr<CPDF_NameTree> tree = CPDF_NameTree::Create(doc, "EmbeddedFiles");
  // Names are looked up by position over the whole tree, so a valid index runs from 0 to the count
  // less one.
  if (!tree || static_cast<size_t>(index) >= tree->GetCount())
    return 0;
  WideString key;
  if (!tree->LookupValueAndName(static_cast<size_t>(index), &key))
    return 0;
  return CopyText(key, buffer, buflen);
}

// Takes the entry out of the name tree but keeps its file specification as an indirect object, and
// returns that object's number. FPDFTolva_PutAttachment can enter it again, under the same key or
// another.
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_TakeAttachment(FPDF_DOCUMENT document, int index) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  if (!doc || index < 0)
    return 0;
  std::unique_ptr<CPDF_NameTree> tree = CPDF_NameTree::Create(doc, "EmbeddedFiles");
  if (!tree || static_cast<size_t>(index) >= tree->GetCount())
    return 0;
  WideString key;
  RetainPtr<CPDF_Object> spec = tree->LookupValueAndName(static_cast<size_t>(index), &key);
  if (!spec)
    return 0;
  // A specification written directly into the tree has no number. It is copied into a new indirect
  // object first, as the deletion below would take the direct one with it.
  uint32_t number = spec->GetObjNum();
  if (!number)
    number = doc->AddIndirectObject(spec->Clone());
  // Later attachments move down by one index after this, so indexes gathered before the call no
  // longer fit.
  if (!tree->DeleteValueAndName(static_cast<size_t>(index)))
    return 0;
  return number;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_PutAttachment(FPDF_DOCUMENT document,
                                                           FPDF_WIDESTRING key,
                                                           unsigned int object_number) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  // The object must exist, because the tree gets only a reference to it and a missing target would
  // leave a dangling entry.
  if (!doc || !key || !object_number || !doc->GetOrParseIndirectObject(object_number))
    return false;
  // Creates the name tree if the document has none, which is the case in a document without
  // attachments so far.
  std::unique_ptr<CPDF_NameTree> tree = CPDF_NameTree::CreateWithRootNameArray(doc, "EmbeddedFiles");
  return tree && tree->AddValueAndName(pdfium::MakeRetain<CPDF_Reference>(doc, object_number), WideFrom(key));
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotFileName(FPDF_DOCUMENT document,
                                                                  unsigned int object_number,
                                                                  void* buffer,
                                                                  unsigned long buflen) {
  RetainPtr<const CPDF_Object> spec = AnnotFileSpec(CPDFDocumentFromFPDFDocument(document), object_number);
  // 0 says that the object is no file attachment annotation or has no usable specification.
  return spec ? CopyText(CPDF_FileSpec(spec).GetFileName(), buffer, buflen) : 0;
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotFileContent(FPDF_DOCUMENT document,
                                                                     unsigned int object_number,
                                                                     void* buffer,
                                                                     unsigned long buflen) {
  RetainPtr<const CPDF_Object> spec = AnnotFileSpec(CPDFDocumentFromFPDFDocument(document), object_number);
  // A specification can name a file without embedding it. Then there is no stream, and the result
  // is 0, the same as for an embedded file of no bytes.
  RetainPtr<const CPDF_Stream> stream = spec ? CPDF_FileSpec(spec).GetFileStream() : nullptr;
  if (!stream)
    return 0;
  auto data = pdfium::MakeRetain<CPDF_StreamAcc>(std::move(stream));
  // The filters are applied, so the caller gets the file's own bytes and their count, not the
  // compressed size.
  data->LoadAllDataFiltered();
  const pdfium::span<const uint8_t> bytes = data->GetSpan();
  // Copied whole or not at all. A first call with a null buffer returns the size needed.
  if (buffer && buflen >= bytes.size() && !bytes.empty())
    UNSAFE_BUFFERS(memcpy(buffer, bytes.data(), bytes.size()));
  return static_cast<unsigned long>(bytes.size());
}

FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_SetMetadataStream(FPDF_DOCUMENT document,
                                                                  const void* data,
                                                                  unsigned long size) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  RetainPtr<CPDF_Dictionary> root = doc ? doc->GetMutableRoot() : nullptr;
  // Null data is accepted with size 0 and gives an empty stream. The returned 0 stands for
  // failure, as no object has that number.
  if (!root || (!data && size))
    return 0;
  auto dict = doc->New<CPDF_Dictionary>();
  dict->SetNewFor<CPDF_Name>("Type", "Metadata");
  dict->SetNewFor<CPDF_Name>("Subtype", "XML");
  // SAFETY: the caller passes |size| bytes.
  const auto bytes = UNSAFE_BUFFERS(pdfium::span(static_cast<const uint8_t*>(data), static_cast<size_t>(size)));
  // The bytes are copied into the stream, so the caller may free its buffer after the call. They
  // are stored as given, without a filter.
  auto stream = doc->NewIndirect<CPDF_Stream>(DataVector<uint8_t>(bytes.begin(), bytes.end()), std::move(dict));
  // Any earlier /Metadata entry is replaced by the reference. The stream it pointed to is not
  // changed, though the catalog no longer names it.
  root->SetNewFor<CPDF_Reference>("Metadata", doc, stream->GetObjNum());
  return stream->GetObjNum();
}

FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_TakeXFA(FPDF_DOCUMENT document) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  RetainPtr<CPDF_Dictionary> root = doc ? doc->GetMutableRoot() : nullptr;
  RetainPtr<CPDF_Dictionary> form = root ? root->GetMutableDictFor("AcroForm") : nullptr;
  // Read without resolving, since a reference and a direct value are handled differently below.
  RetainPtr<CPDF_Object> entry = form ? form->GetMutableObjectFor("XFA") : nullptr;
  if (!entry)
    return 0;
  uint32_t number = 0;
  // An indirect entry already has a number that outlives its removal. A direct one, such as an
  // array of packets, is copied into a new object so that it can be put back by number.
  if (const CPDF_Reference* ref = ToReference(entry.Get()))
    number = ref->GetRefObjNum();
  else
    number = doc->AddIndirectObject(entry->Clone());
  if (!number)
    return 0;
  // Removed only once a number is known, so a failure leaves the form unchanged. FPDFTolva_PutXFA
  // restores the entry with the returned number.
  form->RemoveFor("XFA");
  return number;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_PutXFA(FPDF_DOCUMENT document, unsigned int object_number) {
  CPDF_Document* doc = CPDFDocumentFromFPDFDocument(document);
  RetainPtr<CPDF_Dictionary> root = doc ? doc->GetMutableRoot() : nullptr;
  RetainPtr<CPDF_Dictionary> form = root ? root->GetMutableDictFor("AcroForm") : nullptr;
  // The form dictionary must already exist; none is created for the entry. Here doc cannot be
  // null, because form was reached through it.
  if (!form || !object_number || !doc->GetOrParseIndirectObject(object_number))
    return false;
  form->SetNewFor<CPDF_Reference>("XFA", doc, object_number);
  return true;
}

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_GetActionTextCount(FPDF_DOCUMENT document) {
  return static_cast<int>(ActionTexts(CPDFDocumentFromFPDFDocument(document)).size());
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetActionTexts(FPDF_DOCUMENT document,
                                                                void* buffer,
                                                                unsigned long buflen) {
  // All texts in one block, in index order, each ended by a zero unit. For the texts "Ab" and ""
  // the bytes are 41 00 62 00 00 00 00 00, 8 in all.
  std::vector<uint8_t> bytes;
  for (const ActionText& text : ActionTexts(CPDFDocumentFromFPDFDocument(document))) {
    const WideString value = ActionTextValue(text);
    for (size_t i = 0; i < value.GetLength(); ++i) {
      const uint32_t c = static_cast<uint32_t>(value[i]);
      // A zero inside a text would look like its end and shift the index of each text after it, so
      // it is left out.
      if (c == 0)
        continue;
      // UTF-16LE, a character beyond the basic plane as its surrogate pair.
      const auto put = [&bytes](uint32_t unit) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
      };
      // U+1F600 gives 0xF600 after subtracting 0x10000. Its upper bits are 0x3D and its lower ten
      // 0x200, so the units are D83D and DE00, written as 3D D8 00 DE. Where wide characters have
      // 16 bits, the pairs are already split and take the other branch.
      if (c >= 0x10000 && c <= 0x10FFFF) {
        put(0xD800 + ((c - 0x10000) >> 10));
        put(0xDC00 + ((c - 0x10000) & 0x3FF));
      } else {
        put(c & 0xFFFF);
      }
    }
    // Written for an empty text too, so that the number of terminators equals
    // FPDFTolva_GetActionTextCount.
    bytes.push_back(0);
    bytes.push_back(0);
  }
  // As with the other getters, nothing is written unless everything fits, and the size needed is
  // returned either way.
  if (buffer && buflen >= bytes.size() && !bytes.empty())
    UNSAFE_BUFFERS(memcpy(buffer, bytes.data(), bytes.size()));
  return static_cast<unsigned long>(bytes.size());
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetActionText(FPDF_DOCUMENT document,
                                                           int index,
                                                           FPDF_WIDESTRING value) {
  // Built by the same walk as the getters' list, so an index from there fits as long as the
  // document was not changed otherwise.
  const std::vector<ActionText> texts = ActionTexts(CPDFDocumentFromFPDFDocument(document));
  if (!value || index < 0 || static_cast<size_t>(index) >= texts.size())
    return false;
  const ActionText& text = texts[static_cast<size_t>(index)];
  // A script held in a stream becomes a string here. ActionTexts accepts a string for each kind of
  // action, so the entry stays listed after the change.
  text.dict->SetNewFor<CPDF_String>(text.key, WideFrom(value).AsStringView());
  return true;
}

FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_FormGetTextFieldCount(FPDF_FORMHANDLE handle) {
  return static_cast<int>(TextFields(handle).size());
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_FormGetTextFieldName(FPDF_FORMHANDLE handle,
                                                                      int index,
                                                                      void* buffer,
                                                                      unsigned long buflen) {
  CPDF_FormField* field = TextFieldAt(handle, index);
  // 0 means no field at this index. The full name joins the partial names from the top of the
  // field tree down to the field.
  return field ? CopyText(field->GetFullName(), buffer, buflen) : 0;
}

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_FormGetTextFieldValue(FPDF_FORMHANDLE handle,
                                                                       int index,
                                                                       void* buffer,
                                                                       unsigned long buflen) {
  CPDF_FormField* field = TextFieldAt(handle, index);
  return field ? CopyText(field->GetValue(), buffer, buflen) : 0;
}

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_FormSetTextFieldValue(FPDF_FORMHANDLE handle,
                                                                   int index,
                                                                   FPDF_WIDESTRING value) {
  CPDFSDK_FormFillEnvironment* env = CPDFSDKFormFillEnvironmentFromFPDFFormHandle(handle);
  CPDF_FormField* field = TextFieldAt(handle, index);
  if (!env || !field || !value)
    return false;
  // Read before SetValue, because the comparison with the default below needs the value as it was.
  const WideString old_value = field->GetValue();
  const WideString new_value = WideFrom(value);
  const bool default_was_value = field->GetDefaultValue() == old_value;
  // The change is made without notifying the form filler, so the appearances have to be renewed
  // below.
  if (!field->SetValue(new_value, NotificationOption::kDoNotNotify))
    return false;
  // The field's own dictionary: the form holds it, and so may change it.
  CPDF_Dictionary* dict = const_cast<CPDF_Dictionary*>(field->GetFieldDict().Get());
  // Where the default equaled the old value, it would bring the old text back on a reset and keep
  // it in the file. A field with default "Name" and value "Name" gets both replaced; with value
  // "Smith" the default stays.
  if (default_was_value && dict->KeyExist("DV"))
    dict->SetNewFor<CPDF_String>("DV", new_value.AsStringView());
  // /RV is the formatted version of the value. In a field that is not rich text it would go on
  // holding the old text beside the new one.
  if (field->GetType() != CPDF_FormField::kRichText)
    dict->RemoveFor("RV");
  // Every widget's appearance is drawn anew from the value, whether or not its page is loaded in
  // the form filler: the old one shows the old value.
  const CPDF_GenerateAP::FormType type = field->GetType() == CPDF_FormField::kComboBox
                                             ? CPDF_GenerateAP::kComboBox
                                             : CPDF_GenerateAP::kTextField;
  // A field may have several widgets, on one page or on different ones, and all of them show the
  // same value.
  for (int i = 0; i < field->CountControls(); ++i) {
    CPDF_FormControl* control = field->GetControl(i);
    CPDF_Dictionary* widget = control ? const_cast<CPDF_Dictionary*>(control->GetWidgetDict().Get()) : nullptr;
    if (!widget)
      continue;
    // The old appearance is dropped before the new one is made, so that no stream drawn from the
    // old value stays with the widget.
    widget->RemoveFor("AP");
    CPDF_GenerateAP::GenerateFormAP(env->GetPDFDocument(), widget, type);
  }
  return true;
}
