// Entry points that Tolva's build of PDFium adds for the texts a document keeps beside its pages:
// outline titles, the texts of structure elements, named destinations, attached files, the XMP
// metadata, form field values and the targets of actions, read and rewritten, so that a word taken
// off the pages can be taken out of them too (and put back on undo).
#ifndef FPDF_TOLVA_TEXTS_H_
#define FPDF_TOLVA_TEXTS_H_

// NOLINTNEXTLINE(build/include)
#include "fpdf_formfill.h"
// NOLINTNEXTLINE(build/include)
#include "fpdfview.h"

#ifdef __cplusplus
extern "C" {
#endif

// --- Outline --------------------------------------------------------------------------------------

// Sets the title of |bookmark| to |title| (UTF-16LE, NUL-terminated), written as a text string.
// Returns false for a missing bookmark or title.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetBookmarkTitle(FPDF_BOOKMARK bookmark,
                                                              FPDF_WIDESTRING title);

// --- Texts of dictionaries by object number -------------------------------------------------------

// The text under |key| of the dictionary (or stream dictionary) with |object_number|: a text string
// decoded, a name as written. UTF-16LE with a terminator; returns the length in bytes including it
// and copies it when |buflen| is large enough. 0 when there is no such text.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetObjectText(FPDF_DOCUMENT document,
                                                               unsigned int object_number,
                                                               FPDF_BYTESTRING key,
                                                               void* buffer,
                                                               unsigned long buflen);

// Writes |value| (UTF-16LE, NUL-terminated) under |key| of that dictionary as a text string; NULL
// removes the entry. Returns false when the object is no dictionary.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetObjectText(FPDF_DOCUMENT document,
                                                           unsigned int object_number,
                                                           FPDF_BYTESTRING key,
                                                           FPDF_WIDESTRING value);

// --- Structure tree -------------------------------------------------------------------------------

// The object numbers of the structure elements of the whole structure tree (those written as
// objects of their own), parents before their children, siblings in order; each once, at most
// 100000, no deeper than 256 levels. Returns how many there are and copies them when |buflen| (in
// numbers) is large enough.
FPDF_EXPORT unsigned long FPDF_CALLCONV
FPDFTolva_GetStructElementObjectNumbers(FPDF_DOCUMENT document,
                                        unsigned int* buffer,
                                        unsigned long buflen);

// --- Named destinations ---------------------------------------------------------------------------

// The name of the named destination at |index|, in the order of FPDF_GetNamedDest() (the /Dests
// name tree, then the catalog's /Dests dictionary), whether or not it leads anywhere. UTF-16LE with
// a terminator; returns the length in bytes including it, copying it when |buflen| is large enough.
// 0 for an index out of range.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetNamedDestName(FPDF_DOCUMENT document,
                                                                  int index,
                                                                  void* buffer,
                                                                  unsigned long buflen);

// Renames the named destination at |index| (as above) to |name| (UTF-16LE, NUL-terminated; a name
// no other destination has), and every reference to it by name among the objects reachable from
// the trailer (the /Dest of outline entries and links, the /D of go-to actions) with it, so that
// they still lead where they did. Returns the number of references changed, -1 when nothing was
// renamed.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_RenameNamedDest(FPDF_DOCUMENT document,
                                                       int index,
                                                       FPDF_WIDESTRING name);

// --- Attached files -------------------------------------------------------------------------------

// The key under which the attached file at |index| (as FPDFDoc_GetAttachment() counts them) stands
// in the /EmbeddedFiles name tree, as FPDFTolva_GetNamedDestName() gives a name.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAttachmentKey(FPDF_DOCUMENT document,
                                                                  int index,
                                                                  void* buffer,
                                                                  unsigned long buflen);

// Takes the attached file at |index| out of the /EmbeddedFiles name tree. Its file specification
// stays among the document's objects (written as an object of its own when it was not), so that
// FPDFTolva_PutAttachment() can put it back, but a save no longer reaches it. Returns its object
// number, 0 on failure.
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_TakeAttachment(FPDF_DOCUMENT document, int index);

// Lists the file specification |object_number| in the /EmbeddedFiles name tree under |key|
// (UTF-16LE, NUL-terminated). Returns false on failure.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_PutAttachment(FPDF_DOCUMENT document,
                                                           FPDF_WIDESTRING key,
                                                           unsigned int object_number);

// The name (/UF, else /F) and the bytes (filters undone) of the file that the file attachment
// annotation |object_number| attaches. The name as UTF-16LE with a terminator (its length in bytes
// including it), the bytes as they are (their number); copied when |buflen| is large enough. 0 for
// another annotation, or a file without a name or without bytes.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotFileName(FPDF_DOCUMENT document,
                                                                  unsigned int object_number,
                                                                  void* buffer,
                                                                  unsigned long buflen);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetAnnotFileContent(FPDF_DOCUMENT document,
                                                                     unsigned int object_number,
                                                                     void* buffer,
                                                                     unsigned long buflen);

// --- XMP metadata ---------------------------------------------------------------------------------

// Makes a new XMP metadata stream of |size| bytes of |data| the catalog's /Metadata. The stream
// that was the metadata before stays among the document's objects (FPDFTolva_SetMetadataObjectNumber
// can make it the metadata again). Returns the new stream's object number, 0 on failure.
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_SetMetadataStream(FPDF_DOCUMENT document,
                                                                  const void* data,
                                                                  unsigned long size);

// --- XFA form -------------------------------------------------------------------------------------

// Takes the XFA form (the /XFA of the catalog's /AcroForm: one stream, or an array of packet names
// and streams) out of the document; readers then show the form its fields describe. The value
// stays among the document's objects (written as an object of its own when it was not), so that
// FPDFTolva_PutXFA() can put it back, but a save no longer reaches it. Returns its object number, 0
// when there is none or on failure.
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFTolva_TakeXFA(FPDF_DOCUMENT document);

// Makes the object |object_number| the /XFA of the catalog's /AcroForm again. Returns false when
// there is no such object or no /AcroForm dictionary.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_PutXFA(FPDF_DOCUMENT document, unsigned int object_number);

// --- Targets of actions ---------------------------------------------------------------------------

// The texts that actions reaching outside the document carry: the address of a URI action, the
// script of a JavaScript action (a string or a stream), the file of a launch, remote go-to,
// embedded go-to, submit-form or import-data action (a string, or the /F, /UF, /DOS, /Mac and /Unix
// of its file specification; a launch's /Win /F too). Listed in a fixed order over every action
// reachable from the trailer (outline, annotations, fields, the open action, the document's
// scripts), at most 100000 of them; the index stays valid while the document does not change
// otherwise.
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_GetActionTextCount(FPDF_DOCUMENT document);

// Every action text, in that order, as UTF-16LE, each followed by a NUL (a NUL within a text is
// left out; a script stream is decoded, its bytes taken as a text string). Returns the length in
// bytes and copies the texts when |buflen| is large enough.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_GetActionTexts(FPDF_DOCUMENT document,
                                                                void* buffer,
                                                                unsigned long buflen);

// Writes |value| (UTF-16LE, NUL-terminated) in the place of the action text at |index| (a script
// stream becomes a string). Returns false for an index out of range.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_SetActionText(FPDF_DOCUMENT document,
                                                           int index,
                                                           FPDF_WIDESTRING value);

// --- Form field values ----------------------------------------------------------------------------

// The text and combo box fields of the form |handle| fills, in the form's order: their number,
// their full names and their values (UTF-16LE with a terminator; the length in bytes including it,
// copied when |buflen| is large enough; 0 for an index out of range).
FPDF_EXPORT int FPDF_CALLCONV FPDFTolva_FormGetTextFieldCount(FPDF_FORMHANDLE handle);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_FormGetTextFieldName(FPDF_FORMHANDLE handle,
                                                                      int index,
                                                                      void* buffer,
                                                                      unsigned long buflen);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTolva_FormGetTextFieldValue(FPDF_FORMHANDLE handle,
                                                                       int index,
                                                                       void* buffer,
                                                                       unsigned long buflen);

// Gives the field at |index| (as above) the value |value| (UTF-16LE, NUL-terminated) and draws its
// widgets anew. A default value (/DV) equal to the old value takes the new one too, and a rich text
// value (/RV), which would still show the old one, is removed. Returns false for an index out of
// range or a value the field refuses.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTolva_FormSetTextFieldValue(FPDF_FORMHANDLE handle,
                                                                   int index,
                                                                   FPDF_WIDESTRING value);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // FPDF_TOLVA_TEXTS_H_
