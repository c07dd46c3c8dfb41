#pragma once

// Real documents for the benchmarks beside the generated ones: the PDF manuals that Debian's
// packages ship (pdfTeX and DocBook output; scripts/corpus/make-corpus.sh copies them into
// build/edit-corpus/debian, and TOLVA_CORPUS_DIR names that folder's parent), and a long document
// made of one of them repeated as qpdf repeats pages, so that all its pages share their fonts as a
// long book's do.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tolva::bench {

struct RealDocument {
    std::string name;  // the file's name, for the report
    std::vector<uint8_t> bytes;
    int pageCount = 0;
};

// The Debian manuals found: the corpus folder's, else those installed under /usr/share/doc (read
// whole, .gz ones unpacked), largest first.
const std::vector<RealDocument>& debianManuals();

// A document of about `pageCount` pages: the largest manual's pages again and again (qpdf), cut to
// `pageCount`. None without a manual or qpdf.
std::optional<RealDocument> longRealDocument(int pageCount);

}  // namespace tolva::bench
