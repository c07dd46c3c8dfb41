/*
 * Gives the background reader only a weak reference to the session's document.
 */
#include "session/TextReadAhead.h"

#include "pdf/PDFDocument.h"
#include "session/DocumentSession.h"

namespace tolva {

TextReadAhead::TextReadAhead(DocumentSession& session) : reader_(session.pdf().weak_from_this()) {}

}  // namespace tolva
