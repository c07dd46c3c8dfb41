/*
 * Assembles test PDFs from numbered text bodies. Bodies collect in a map under rising numbers;
 * build() writes them in number order, notes where each one starts, and ends with the
 * cross-reference table and the trailer. No body is parsed on the way, so a fixture can hold a
 * deliberately odd structure. A number must exist before another body can name it, which is why
 * page tree nodes are reserved first and filled once their children are known.
 */
#include "support/PdfBuilder.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <zlib.h>

#include "support/TestFiles.h"

namespace tolva::test {

int PdfBuilder::add(const std::string& body)
{
    const int n = next_++;
    objects_[n] = body;
    return n;
}

int PdfBuilder::addStream(const std::string& dictEntries, const std::string& data)
{
    const int n = reserve();
    setStream(n, dictEntries, data);
    return n;
}

namespace {

std::string deflated(const std::string& data)
{
    // compress2 takes the buffer's capacity in `size` and leaves the bytes written there, so the
    // string is cut to that length afterwards.
    uLongf size = compressBound(data.size());
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  data.size(), 9) != Z_OK)
        throw std::runtime_error("deflate failed");
    out.resize(size);
    return out;
}

}  // namespace

int PdfBuilder::addFlateStream(const std::string& dictEntries, const std::string& data)
{
    const int n = reserve();
    setFlateStream(n, dictEntries, data);
    return n;
}

int PdfBuilder::reserve()
{
    // The "null" body keeps a number that is never set a valid object with its own offset in the
    // table.
    const int n = next_++;
    objects_[n] = "null";
    return n;
}

void PdfBuilder::set(int number, const std::string& body)
{
    // Replaces the body but leaves next_ alone, so `number` has to come from add() or reserve():
    // the table in build() stops before next_.
    objects_[number] = body;
}

void PdfBuilder::setStream(int number, const std::string& dictEntries, const std::string& data)
{
    // /Length counts the data alone; the line break before "endstream" is not part of it.
    objects_[number] = "<< " + dictEntries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
                       "\nendstream";
}

void PdfBuilder::setFlateStream(int number, const std::string& dictEntries, const std::string& data)
{
    // The data is compressed before setStream measures it, so /Length is the compressed size.
    // `dictEntries` must not bring a /Filter of its own.
    setStream(number, dictEntries + " /Filter /FlateDecode", deflated(data));
}

std::vector<uint8_t> PdfBuilder::build(int rootNumber, const std::string& extraTrailer) const
{
    std::string out = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
    std::map<int, size_t> offsets;
    for (const auto& [n, body] : objects_) {
        // The offset is the length of the output so far. The header takes 15 bytes, so object 1
        // gets the entry "0000000015 00000 n".
        offsets[n] = out.size();
        out += std::to_string(n) + " 0 obj\n" + body + "\nendobj\n";
    }
    const size_t xref = out.size();
    const int size = next_;
    // Entry 0 is the head of the free list, so /Size is the highest number plus one. Each entry
    // must be exactly 20 bytes, hence the space before its line break: readers find an entry by
    // multiplication.
    out += "xref\n0 " + std::to_string(size) + "\n0000000000 65535 f \n";
    for (int n = 1; n < size; ++n) {
        char line[32];
        auto it = offsets.find(n);
        if (it == offsets.end())
            std::snprintf(line, sizeof line, "0000000000 65535 f \n");
        else
            std::snprintf(line, sizeof line, "%010zu 00000 n \n", it->second);
        out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(size) + " /Root " + std::to_string(rootNumber) + " 0 R " +
           extraTrailer + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return {out.begin(), out.end()};
}

std::string standardFontResources()
{
    return "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
           " /F2 << /Type /Font /Subtype /Type1 /BaseFont /Times-Roman /Encoding /WinAnsiEncoding >>"
           " /F3 << /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >> >> >>";
}

std::string addEmbeddedTrueTypeFont(PdfBuilder& b, const std::string& pattern, const std::string& baseName,
                                    bool compressed)
{
    const auto path = fontFile(pattern);
    if (!path)
        throw std::runtime_error("no font file for " + pattern);
    const auto bytes = readFile(*path);
    // /Length1 is the size of the font program once decoded, so it is taken from the file's bytes
    // whether or not the stream is compressed.
    const std::string entries = "/Length1 " + std::to_string(bytes.size());
    const std::string data(bytes.begin(), bytes.end());
    const int file = compressed ? b.addFlateStream(entries, data) : b.addStream(entries, data);
    const int descriptor = b.add("<< /Type /FontDescriptor /FontName /" + baseName +
                                 " /Flags 32 /FontBBox [-544 -303 1302 980] /ItalicAngle 0 /Ascent 905"
                                 " /Descent -212 /CapHeight 716 /StemV 80 /FontFile2 " + ref(file) + " >>");
    return ref(b.add("<< /Type /Font /Subtype /TrueType /BaseFont /" + baseName +
                     " /Encoding /WinAnsiEncoding /FontDescriptor " + ref(descriptor) + " >>"));
}

std::vector<uint8_t> makePdf(const std::vector<PageSpec>& pages)
{
    PdfBuilder b;
    return makePdf(b, pages);
}

std::vector<uint8_t> makePdf(PdfBuilder& b, const std::vector<PageSpec>& pages)
{
    // Each page names the tree as its /Parent, so the tree's number is needed before any page
    // exists. In a fresh builder the catalog is 1, the tree 2, the first content stream 3 and its
    // page 4; /Kids then begins "4 0 R 6 0 R".
    const int catalog = b.reserve();
    const int tree = b.reserve();
    std::string kids;
    for (const PageSpec& p : pages) {
        const int content = p.isCompressed ? b.addFlateStream("", p.content) : b.addStream("", p.content);
        const std::string box = "[0 0 " + pdfNumber(p.width) + " " + pdfNumber(p.height) + "]";
        const int page = b.add("<< /Type /Page /Parent " + std::to_string(tree) + " 0 R /MediaBox " + box +
                               " /Resources " + (p.resources.empty() ? standardFontResources() : p.resources) +
                               " /Contents " + std::to_string(content) + " 0 R " + p.extraEntries + " >>");
        kids += std::to_string(page) + " 0 R ";
    }
    b.set(catalog, "<< /Type /Catalog /Pages " + std::to_string(tree) + " 0 R >>");
    b.set(tree, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
    return b.build(catalog);
}

std::string pdfNumber(double value)
{
    // PDF has no exponent notation.
    char buffer[400];
    // Whole numbers go out without a fraction: 612 gives "612", 0.5 gives "0.500000". The largest
    // double has 309 digits, which the buffer holds.
    if (value == std::floor(value))
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.6f", value);
    return buffer;
}

std::string pdfLiteral(const std::string& text)
{
    std::string out = "(";
    for (char c : text) {
        // "(555)" becomes "(\(555\))"; other bytes pass unchanged.
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + ")";
}

std::vector<uint8_t> misCountedPageTree()
{
    PdfBuilder b;
    const int root = b.reserve();
    const int inner = b.reserve();
    const int notAPage = b.add("42");
    std::vector<int> pages;
    for (int i = 0; i < 3; ++i) {
        const int content = b.addStream("", "BT /F1 12 Tf 72 700 Td (page " + std::to_string(i + 1) + ") Tj ET");
        const int parent = i == 0 ? root : inner;
        pages.push_back(b.add("<< /Type /Page /Parent " + ref(parent) + " /MediaBox [0 0 612 792] /Contents " +
                              ref(content) +
                              " /Resources << /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont "
                              "/Helvetica >> >> >> >>"));
    }
    // The inner node is object 2 with /Kids [7 0 R 3 0 R 9 0 R]: pages 2 and 3 around the number
    // 42. The first page, object 5, hangs directly from the root.
    b.set(inner, "<< /Type /Pages /Parent " + ref(root) + " /Kids [" + ref(pages[1]) + " " + ref(notAPage) + " " +
                     ref(pages[2]) + "] /Count 1 >>");
    b.set(root, "<< /Type /Pages /Kids [" + ref(pages[0]) + " " + ref(inner) + "] /Count 7 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(root) + " >>");
    return b.build(catalog);
}

}  // namespace tolva::test
