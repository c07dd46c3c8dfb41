// Document-level entry points that Tolva's build of PDFium adds to the published C API: pages that
// keep their dictionary (object identity) through removal and re-insertion, page import that leaves
// no reference into the source document, the information dictionary and XMP metadata, outline
// destinations by page object, and the clean-up that keeps removed pages out of saved bytes.
#ifndef FPDF_TOLVA_DOC_H_
#define FPDF_TOLVA_DOC_H_

// NOLINTNEXTLINE(build/include)
#include "fpdfview.h"

#ifdef __cplusplus
extern "C" {
#endif

// --- Pages by object -----------------------------------------------------------------------------

// Call right after loading, before any page is read: drops /Kids entries that name no dictionary,
// a /Pages node without /Kids, a node on their own path (a loop) or that lie deeper than PDFium's
// page lookup goes, types every dictionary with a /Kids array /Pages (a branch, as lookups take it),
// makes every further listing of a page or branch that /Kids lists more than once a copy of its own
// (annotations other than widgets included), and sets every page-tree node's /Count to the pages
// below it, so that page lookups, the page count and page-tree edits agree in a damaged file
// (PDFium's own editing would dereference such entries, and would edit a repeated page at its first
// place only). Returns the page count.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_RepairPageTree(FPDF_DOCUMENT document);

// The object number of the page dictionary at |page_index| of the page tree; 0 when there is none.
FPDF_EXPORT unsigned int FPDF_CALLCONV
FPDFTolva_GetPageObjectNumber(FPDF_DOCUMENT document, int page_index);

// Whether FPDF_LoadPage() would load the page at |page_index| (its dictionary is found and is a
// page), without parsing its content.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_PageLoads(FPDF_DOCUMENT document, int page_index);

// The object number of a loaded page's dictionary; 0 for a page without one.
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_GetPageHandleObjectNumber(FPDF_PAGE page);

// The page's box |key| ("MediaBox", "CropBox", ...), its own or inherited from the page tree,
// normalised. Returns false when the page has no such box.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_GetPageBox(FPDF_PAGE page,
                                                        FPDF_BYTESTRING key,
                                                        FS_RECTF* rect);

// The box |key| ("MediaBox", "CropBox", ...) of the page dictionary with object number
// |object_number|, its own or inherited, normalised, as FPDFTolva_GetPageBox() gives it for a loaded
// page, but without loading the page's content. Returns false when there is no such page or box.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_GetPageObjectBox(FPDF_DOCUMENT document,
                                                              unsigned int object_number,
                                                              FPDF_BYTESTRING key,
                                                              FS_RECTF* rect);

// The rotation of the page dictionary with object number |object_number| in quarter turns (0 to 3),
// its own or inherited, as FPDFPage_GetRotation() gives it for a loaded page, but without loading
// the page's content. Returns -1 when the object is no page dictionary.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_GetPageObjectRotation(FPDF_DOCUMENT document,
                                                             unsigned int object_number);

// Loads the page whose dictionary has object number |object_number|, whether or not it is in the
// page tree. Close it with FPDF_ClosePage(). NULL when the object is no page dictionary.
FPDF_EXPORT FPDF_PAGE FPDF_CALLCONV
FPDFTolva_LoadPageByObjectNumber(FPDF_DOCUMENT document, unsigned int object_number);

// Takes the page at |page_index| out of the page tree but keeps its dictionary, under the same object
// number, so that FPDFTolva_AttachPage() can put the very same page back. Attributes that the page
// inherited from the tree (resources, boxes, rotation) are copied into it first. The form fields of
// its widgets that have no widget left on a page of the tree leave the form's /Fields with it.
// Returns the page's object number, 0 on failure.
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_DetachPage(FPDF_DOCUMENT document, int page_index);

// Puts the page dictionary with |object_number| (one of |document|'s own, not in the page tree) into
// the page tree at |page_index| (0 ... page count). Attributes that it would inherit from its new
// place but did not have before are pinned to their defaults. The form fields of its widgets are
// listed in the form's /Fields again (a field whose name is listed already stays out: readers would
// make one field of the two). Returns false on failure.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_AttachPage(FPDF_DOCUMENT document,
                                                        unsigned int object_number,
                                                        int page_index);

// Copies the page |source_page| (of another document; in its page tree or not) with its content,
// annotations and inherited attributes into |document| at |page_index|. Unlike FPDF_ImportPages,
// nothing of the copy refers back into the source document (annotation parents are re-linked,
// references that cannot be carried over are dropped) and the information dictionary is left alone.
// The form fields of the page's widgets come along with their values: the field tree above the
// widgets is copied (with only this page's widgets in it) and listed in |document|'s form, which is
// made when there is none, together with the default resources and appearance of the source's form.
// A copied field whose name |document|'s form lists already is renamed ("name_2", "name_3" ...), so
// that the two stay separate fields. Returns false on failure.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ImportPage(FPDF_DOCUMENT document,
                                                        FPDF_PAGE source_page,
                                                        int page_index);

// FPDFTolva_ImportPage() for a page that comes back as another version of a page of |document| (a
// copy taken before an edit, for undo): a copied field whose name |document|'s form lists is that
// field. Its widgets join the listed field (fields below it of one name are joined alike), which
// takes the value the copy had; only when the listed field is a widget itself is the copy renamed.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ImportPageJoiningFields(FPDF_DOCUMENT document,
                                                                     FPDF_PAGE source_page,
                                                                     int page_index);
// Replaces what the page dictionary with |object_number| of |document| draws by what |source_page|
// (a page of another document) draws: its /Contents, /Resources (own or inherited) and /Group are
// copied over and take the place of the page's own. Everything else of the dictionary stays as it
// is: its object number, place in the page tree, rotation, boxes and annotations, and so every link,
// outline entry and form field that refers to the page or its annotations. A page of |document|
// loaded before shows the old content; load it again. The old content objects stay in the document
// until a save that writes only reachable objects. Returns false on failure, with the page unchanged.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ReplacePageContent(FPDF_DOCUMENT document,
                                                                unsigned int object_number,
                                                                FPDF_PAGE source_page);

// FPDFTolva_ReplacePageContent() for every page of |source| at once: page i of |source| becomes what
// the page dictionary |object_numbers|[i] of |document| draws (|count| is |source|'s page count, and
// no page is named twice). What the source pages share (fonts, images) is copied once and shared by
// the pages again. All or nothing: returns false, with every page unchanged, on failure.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ReplacePagesContent(FPDF_DOCUMENT document,
                                                                 const unsigned int* object_numbers,
                                                                 FPDF_DOCUMENT source,
                                                                 unsigned long count);

// Copies the pages at |page_indices| (|length| of them, in that order) of the page tree of |source|
// into |document|, starting at |page_index|, as FPDFTolva_ImportPage() copies one, but in one go:
// what the pages share (fonts, images, resources) is copied once, and links and actions from one
// copied page to another lead to the other's copy. Returns false, copying nothing, for an index out
// of range, an index given twice or the same document as source and destination.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ImportPagesByIndex(FPDF_DOCUMENT document,
                                                                FPDF_DOCUMENT source,
                                                                const int* page_indices,
                                                                unsigned long length,
                                                                int page_index);

// --- Information dictionary and XMP metadata -----------------------------------------------------

// The information dictionary is the one the trailer's /Info names, unless that is the catalog, a
// page-tree node or a page (a damaged file's may be): the document then has none.

// The number of entries in the document information dictionary (0 without one).
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_GetInfoKeyCount(FPDF_DOCUMENT document);

// The key of entry |index| as a NUL-terminated byte string (a PDF name without the slash). Returns
// the length in bytes including the NUL; copies it when |buflen| is large enough. 0 on failure.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetInfoKey(FPDF_DOCUMENT document,
                                                            int index,
                                                            char* buffer,
                                                            unsigned long buflen);

// The type (FPDF_OBJECT_*) of the value under |key|, FPDF_OBJECT_UNKNOWN when there is none.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_GetInfoValueType(FPDF_DOCUMENT document,
                                                        FPDF_BYTESTRING key);

// The value under |key| as UTF-16LE text with a NUL terminator: text strings decoded, names and
// numbers as written, booleans as "true" or "false". Returns the length in bytes including the
// terminator; copies it when |buflen| is large enough. 0 when there is no such entry.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetInfoValue(FPDF_DOCUMENT document,
                                                              FPDF_BYTESTRING key,
                                                              void* buffer,
                                                              unsigned long buflen);

// Sets |key| to |value| as an object of |type|: FPDF_OBJECT_STRING (a text string),
// FPDF_OBJECT_NAME, FPDF_OBJECT_NUMBER (|value| parsed as a number) or FPDF_OBJECT_BOOLEAN ("true" is
// true). Creates the information dictionary when the document has none. Returns false on failure.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetInfoValue(FPDF_DOCUMENT document,
                                                          FPDF_BYTESTRING key,
                                                          int type,
                                                          FPDF_WIDESTRING value);

// Removes every entry of the information dictionary and the catalog's XMP /Metadata stream. A
// dictionary read from the file is not changed (other objects may hold it too): the trailer is
// given a new, empty one instead.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_ClearInfo(FPDF_DOCUMENT document);

// Whether the catalog has a /Metadata entry.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_HasMetadataStream(FPDF_DOCUMENT document);

// The object number of the catalog's XMP /Metadata stream; 0 without one (or when the entry is no
// reference to a stream).
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_GetMetadataObjectNumber(FPDF_DOCUMENT document);

// Makes the stream |object_number| of the document the catalog's /Metadata again, as it was before
// FPDFTolva_ClearInfo() unlinked it (a removed stream stays among the document's objects, unwritten
// while nothing refers to it); 0 removes the entry. False, changing nothing, when |object_number|
// names no stream.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetMetadataObjectNumber(FPDF_DOCUMENT document,
                                                                     unsigned int object_number);

// The bytes of the catalog's XMP /Metadata stream with its filters undone. Returns their number;
// copies them when |buflen| is large enough. 0 without such a stream.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetMetadataStream(FPDF_DOCUMENT document,
                                                                   void* buffer,
                                                                   unsigned long buflen);

// --- Destinations --------------------------------------------------------------------------------

// The object number of the page dictionary that |dest| points at, 0 when it names no page object
// (a page number of another file, a null page, a broken entry).
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_GetDestPageObjectNumber(FPDF_DOCUMENT document,
                                                                       FPDF_DEST dest);

// --- Clean saves ---------------------------------------------------------------------------------

// Cuts every reference, among the objects reachable from the trailer, to a page dictionary that is
// not in the page tree (the catalog and the tree's inner nodes are never taken for one, whatever
// their /Type): a destination (an array that starts with the page) to a page listed in
// |from| whose partner in |to| (same index; followed in chains) is in the page tree is redirected to
// that partner; any other reference is removed from its dictionary or turned into null in its array. Form fields whose widget lay on such a page are taken out of the form.
// After this, a full save of a document whose objects were all read from a file writes no byte of a
// removed page. Returns the number of references changed, -1 on failure.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_DetachStrayPageReferences(FPDF_DOCUMENT document,
                                                                 const unsigned int* from,
                                                                 const unsigned int* to,
                                                                 unsigned long count);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // FPDF_TOLVA_DOC_H_
