#pragma once

#include "pdf/PDFTextReadAhead.h"

namespace tolva {

class DocumentSession;

// The window's reading of its document's text ahead of the first search, in the background and at
// low priority (PDFTextReadAhead): started when the window shows its document, and again when a
// search begins, for the pages that came or changed since. A search then finds each page's text
// read already.
//
// The session's controller: session.controller<TextReadAhead>(). Main thread only.
class TextReadAhead {
public:
    explicit TextReadAhead(DocumentSession& session);

    void start() { reader_.start(); }
    bool isReading() const { return reader_.isReading(); }
    int pagesRead() const { return reader_.pagesRead(); }

private:
    PDFTextReadAhead reader_;
};

}  // namespace tolva
