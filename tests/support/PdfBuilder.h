#pragma once

// Hand-written PDF fixtures: objects are written as text bodies by number, and build() lays them out
// with a correct cross-reference table, so each fixture shows exactly the construct it tests.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tolva::test {

class PdfBuilder {
public:
    // Adds an object with the given body ("<< /Type /Page ... >>") and returns its number.
    int add(const std::string& body);
    // Adds a stream; `dictEntries` are the dictionary's entries without /Length, which is added.
    int addStream(const std::string& dictEntries, const std::string& data);
    // Adds a stream compressed with FlateDecode.
    int addFlateStream(const std::string& dictEntries, const std::string& data);
    // Reserves a number for an object whose body is set later.
    int reserve();
    void set(int number, const std::string& body);
    void setStream(int number, const std::string& dictEntries, const std::string& data);
    void setFlateStream(int number, const std::string& dictEntries, const std::string& data);

    // The file, with /Root rootNumber and optional further trailer entries.
    std::vector<uint8_t> build(int rootNumber, const std::string& extraTrailer = {}) const;

private:
    std::map<int, std::string> objects_;
    int next_ = 1;
};

// A document of pages, each given by its content stream. Resources offer /F1 Helvetica,
// /F2 Times-Roman and /F3 Courier (standard fonts, not embedded) unless `resources` is given.
struct PageSpec {
    std::string content;
    double width = 612;
    double height = 792;
    std::string resources;   // a dictionary body; empty for the standard fonts
    std::string extraEntries;  // more page dictionary entries (/CropBox, /Rotate, /Annots ...)
    bool isCompressed = false;  // the content as a Flate stream
};
std::vector<uint8_t> makePdf(const std::vector<PageSpec>& pages);
// The same in a builder that already holds the objects the pages refer to (fonts, images,
// patterns ...); the catalog, the page tree and the pages are added after them.
std::vector<uint8_t> makePdf(PdfBuilder& builder, const std::vector<PageSpec>& pages);
inline std::vector<uint8_t> makeOnePagePdf(const std::string& content, double width = 612, double height = 792)
{
    return makePdf({PageSpec{content, width, height, {}, {}}});
}

// The resources dictionary body used when a PageSpec gives none.
std::string standardFontResources();

// A reference to object `number` ("12 0 R").
inline std::string ref(int number)
{
    return std::to_string(number) + " 0 R";
}

// Adds a simple TrueType font with the WinAnsi encoding under `baseName` that embeds the installed
// font file fontconfig finds for `pattern` ("Liberation Sans:style=Regular"); returns the
// reference to it ("12 0 R"). The font file is stored as it is, or Flate-compressed as office suites
// and TeX store theirs. Throws when no such font is installed.
std::string addEmbeddedTrueTypeFont(PdfBuilder& builder, const std::string& pattern, const std::string& baseName,
                                    bool compressed = false);

// Three pages whose page tree lies: the root counts seven pages, an inner node counts one of its
// two, and one of its /Kids entries names a number rather than a page.
std::vector<uint8_t> misCountedPageTree();

// A number as PDF writes it (no exponent).
std::string pdfNumber(double value);

// Escapes text for a PDF literal string (parentheses and backslashes).
std::string pdfLiteral(const std::string& text);

}  // namespace tolva::test
