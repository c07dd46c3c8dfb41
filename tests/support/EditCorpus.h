#pragma once

// Every paragraph of every page of a folder of documents goes through the paragraph edits, and each
// edit is checked against the page as it was:
// - replaced by its own runs, nothing visible changes: the same line count, every glyph within
//   0.5 points of where it was, in the same font;
// - with a sentence added, nothing outside the paragraph moves by more than 0.02 points (glyphs,
//   text objects, and the paths, pictures and forms beside them; the rules under the paragraph's
//   own words may go with them; a glyph that the grown paragraph draws a like glyph over, which the
//   text page then no longer reads, counts as in place), the page shows no hyphen it did not show
//   before and no word broken open by a hyphen and a space, no glyph of the paragraph stands outside its column (its widest
//   line's right edge for a paragraph of several lines; the next text or rule on either side of a
//   single line, else the page's edge), and qpdf --check passes on the saved file;
// - deleted, exactly its objects go.
// Documents the engine rightly refuses (locked, not a PDF, pages it cannot load) are listed, not
// failed. Used by the corpus test and the corpus benchmark.

#include <filesystem>
#include <string>
#include <vector>

namespace tolva::test {

struct EditCorpusReport {
    std::vector<std::string> failures;  // one line per failed check: the file, page, paragraph and what failed
    std::vector<std::string> refused;   // documents and pages the engine refused, with its message
    int pages = 0;
    int pagesWithoutText = 0;
    int paragraphs = 0;                 // paragraphs the analysis found
    int edits = 0;                      // edits made: three per paragraph
    int failedEdits = 0;                // edits of which at least one check failed
};

// Runs the edits over the PDF files of `folder` and its subfolders, at most `pageLimit` pages of
// each. A crash names the file and page on standard error before the process ends. Files made to
// break parsers (named bug_* or *fuzz*, as in PDFium's test files) are left out when asked: the
// fuzzing and the redaction corpus take them on.
EditCorpusReport runEditCorpus(const std::filesystem::path& folder, int pageLimit = 1000000,
                               bool leavesOutHostileFiles = false);

}  // namespace tolva::test
