// tolva-cli: Tolva's operations without a window.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: tolva-cli info FILE.pdf\n"
                 "       tolva-cli text FILE.pdf PAGE\n");
    return 64;
}

bool readFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string verb = argv[1];
    std::vector<uint8_t> bytes;
    if (!readFile(argv[2], bytes)) {
        std::fprintf(stderr, "“%s” couldn't be read.\n", argv[2]);
        return 1;
    }
    try {
        auto document = tolva::EngineDocument::open(bytes);
        if (verb == "info") {
            std::printf("pages: %d\n", document->pageCount());
            return 0;
        }
        if (verb == "text" && argc == 4) {
            const int page = std::atoi(argv[3]);
            std::printf("%s\n", document->page(page - 1)->text().c_str());
            return 0;
        }
        return usage();
    } catch (const tolva::EngineError& error) {
        std::fprintf(stderr, "%s\n", error.errorDescription().c_str());
        return 1;
    }
}
