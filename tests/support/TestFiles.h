#pragma once

// Files and processes for tests: temporary folders, whole-file reads and writes, running an
// independent tool (qpdf, pdftotext) as an oracle, and looking inside saved bytes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tolva::test {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::vector<uint8_t> readFile(const std::filesystem::path& path);
// The PDF files in a folder and its subfolders (by extension, in any case), sorted.
std::vector<std::filesystem::path> pdfFilesIn(const std::filesystem::path& folder);
void writeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};
// Runs a program with arguments (no shell) and collects its output.
ProcessResult runProcess(const std::vector<std::string>& argv);
bool haveTool(const std::string& name);

// The bytes of a PDF with every Flate stream inflated in place of its encoded data, for searching
// saved files for text that must not be there.
std::string inflatedPdfText(std::span<const uint8_t> pdf);

// The path of a system font file by fontconfig pattern (for example "Liberation Sans:style=Regular").
std::optional<std::filesystem::path> fontFile(const std::string& pattern);

inline std::span<const uint8_t> bytesOf(const std::string& s)
{
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

}  // namespace tolva::test
