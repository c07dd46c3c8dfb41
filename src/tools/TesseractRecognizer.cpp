#include "tools/TesseractRecognizer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <dlfcn.h>

// Only the types and declarations: the functions are looked up in the library once it is loaded.
#include <tesseract/capi.h>

namespace tolva {
namespace {

// Tesseract's C interface, looked up in the library when it is first needed.
struct TesseractLibrary {
    decltype(&TessBaseAPICreate) create = nullptr;
    decltype(&TessBaseAPIDelete) destroy = nullptr;
    decltype(&TessBaseAPIInit2) init = nullptr;
    decltype(&TessBaseAPISetPageSegMode) setPageSegMode = nullptr;
    decltype(&TessBaseAPISetImage) setImage = nullptr;
    decltype(&TessBaseAPISetSourceResolution) setSourceResolution = nullptr;
    decltype(&TessBaseAPIRecognize) recognize = nullptr;
    decltype(&TessBaseAPIGetIterator) iterator = nullptr;
    decltype(&TessBaseAPIClear) clear = nullptr;
    decltype(&TessBaseAPIGetAvailableLanguagesAsVector) languages = nullptr;
    decltype(&TessDeleteTextArray) deleteTextArray = nullptr;
    decltype(&TessDeleteText) deleteText = nullptr;
    decltype(&TessResultIteratorDelete) deleteIterator = nullptr;
    decltype(&TessResultIteratorGetPageIteratorConst) pageIterator = nullptr;
    decltype(&TessResultIteratorNext) next = nullptr;
    decltype(&TessResultIteratorGetUTF8Text) text = nullptr;
    decltype(&TessPageIteratorBoundingBox) boundingBox = nullptr;
    decltype(&TessPageIteratorBaseline) baseline = nullptr;
    // OpenMP inside Tesseract spends about three times the processor time for no gain when pages
    // are read in parallel anyway. OMP_THREAD_LIMIT=1 in the environment is the sure way; where it
    // is missing, each reading thread asks for one OpenMP thread for itself. None where Tesseract
    // is built without OpenMP.
    void (*setOpenMPThreads)(int) = nullptr;

    bool isLoaded() const { return create != nullptr; }
};

// The library, loaded on first use and kept for the rest of the run; nothing loaded when it or
// one of its functions is missing.
const TesseractLibrary& tesseract()
{
    static const TesseractLibrary library = [] {
        TesseractLibrary l;
        void* handle = ::dlopen(TOLVA_TESSERACT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return l;
        bool complete = true;
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
            complete = complete && function;
        };
        find(l.create, "TessBaseAPICreate");
        find(l.destroy, "TessBaseAPIDelete");
        find(l.init, "TessBaseAPIInit2");
        find(l.setPageSegMode, "TessBaseAPISetPageSegMode");
        find(l.setImage, "TessBaseAPISetImage");
        find(l.setSourceResolution, "TessBaseAPISetSourceResolution");
        find(l.recognize, "TessBaseAPIRecognize");
        find(l.iterator, "TessBaseAPIGetIterator");
        find(l.clear, "TessBaseAPIClear");
        find(l.languages, "TessBaseAPIGetAvailableLanguagesAsVector");
        find(l.deleteTextArray, "TessDeleteTextArray");
        find(l.deleteText, "TessDeleteText");
        find(l.deleteIterator, "TessResultIteratorDelete");
        find(l.pageIterator, "TessResultIteratorGetPageIteratorConst");
        find(l.next, "TessResultIteratorNext");
        find(l.text, "TessResultIteratorGetUTF8Text");
        find(l.boundingBox, "TessPageIteratorBoundingBox");
        find(l.baseline, "TessPageIteratorBaseline");
        if (!complete)
            return TesseractLibrary{};
        // Among the libraries Tesseract brought along.
        l.setOpenMPThreads = reinterpret_cast<void (*)(int)>(::dlsym(handle, "omp_set_num_threads"));
        return l;
    }();
    return library;
}

void deleteInstance(tesseract::TessBaseAPI* api)
{
    if (api)
        tesseract().destroy(api);
}

// A layer line's baseline sits this share of its box's height above the box's bottom.
constexpr double kBaselineOfHeight = 0.2;
// Slopes below this (radians) are level.
constexpr double kLevel = 0.01;

// The line's words joined by single spaces; words that are only white space (what Tesseract makes
// of rule lines) and line breaks are left out.
std::string singleSpaced(const char* text)
{
    std::string result;
    std::string_view rest = text ? text : "";
    while (!rest.empty()) {
        const size_t start = rest.find_first_not_of(" \t\r\n\f\v");
        if (start == std::string_view::npos)
            break;
        rest.remove_prefix(start);
        const size_t end = std::min(rest.find_first_of(" \t\r\n\f\v"), rest.size());
        if (!result.empty())
            result += ' ';
        result += rest.substr(0, end);
        rest.remove_prefix(end);
    }
    return result;
}

}  // namespace

LineObservation lineObservation(const TesseractLine& line, int width, int height)
{
    const double w = std::max(width, 1), h = std::max(height, 1);
    // Upright box in pixels with y up.
    const double minX = line.left, maxX = line.right;
    double minY = h - line.bottom, maxY = h - line.top;
    double angle = 0;
    if (line.hasBaseline && line.x2 != line.x1)
        angle = std::atan2(-(double(line.y2) - line.y1), double(line.x2) - line.x1);

    Point bl, br, tl;
    const double bw = maxX - minX, bh = maxY - minY;
    const double c = std::cos(std::abs(angle)), s = std::sin(std::abs(angle));
    const double det = c * c - s * s;
    const double lineWidth = det > 0.5 ? (bw * c - bh * s) / det : -1;
    const double lineHeight = det > 0.5 ? (bh * c - bw * s) / det : -1;
    if (std::abs(angle) >= kLevel && lineWidth > 0 && lineHeight > 0) {
        const double x0 = angle > 0 ? minX + lineHeight * s : minX;
        const double y0 = angle > 0 ? minY : minY + lineWidth * s;
        bl = {x0, y0};
        br = {x0 + lineWidth * std::cos(angle), y0 + lineWidth * std::sin(angle)};
        tl = {x0 - lineHeight * std::sin(angle), y0 + lineHeight * std::cos(angle)};
    } else {
        if (line.hasBaseline) {
            const double baseline = h - (double(line.y1) + line.y2) / 2;
            if (baseline > minY && baseline < maxY) {
                const double boxHeight = (maxY - baseline) / (1 - kBaselineOfHeight);
                minY = baseline - kBaselineOfHeight * boxHeight;
            }
        }
        bl = {minX, minY};
        br = {maxX, minY};
        tl = {minX, maxY};
    }
    const auto normalised = [&](Point p) { return Point{p.x / w, p.y / h}; };
    return {line.text, normalised(bl), normalised(br), normalised(tl)};
}

TesseractRecognizer::TesseractRecognizer(std::string languages, std::string dataPath)
    : languages_(std::move(languages)), dataPath_(std::move(dataPath))
{
}

TesseractRecognizer::~TesseractRecognizer() = default;

TesseractRecognizer::InstancePointer TesseractRecognizer::take()
{
    {
        std::lock_guard hold(mutex_);
        if (!idle_.empty()) {
            auto api = std::move(idle_.back());
            idle_.pop_back();
            return api;
        }
    }
    const TesseractLibrary& library = tesseract();
    if (!library.isLoaded())
        throw RecognitionError("Text recognition couldn't start: Tesseract isn't installed.");
    InstancePointer api(library.create(), deleteInstance);
    if (!api || library.init(api.get(), dataPath_.empty() ? nullptr : dataPath_.c_str(), languages_.c_str(),
                             tesseract::OEM_LSTM_ONLY) != 0)
        throw RecognitionError("Text recognition couldn't start: the language data \"" + languages_ +
                               "\" isn't installed.");
    library.setPageSegMode(api.get(), tesseract::PSM_AUTO);
    return api;
}

void TesseractRecognizer::giveBack(InstancePointer api)
{
    tesseract().clear(api.get());
    std::lock_guard hold(mutex_);
    idle_.push_back(std::move(api));
}

void TesseractRecognizer::prepare()
{
    try {
        giveBack(take());
    } catch (const RecognitionError&) {
        // Said again, with the page, when a page is read.
    }
}

std::vector<LineObservation> TesseractRecognizer::recognize(const PixelImage& gray, double pixelsPerInch)
{
    if (!gray.isValid() || gray.channels != 1)
        throw RecognitionError("Text recognition needs a gray image.");
    InstancePointer api = take();
    const TesseractLibrary& library = tesseract();
    if (library.setOpenMPThreads)
        library.setOpenMPThreads(1);
    library.setImage(api.get(), gray.pixels.data(), gray.width, gray.height, 1, gray.bytesPerRow());
    library.setSourceResolution(api.get(), std::clamp(static_cast<int>(std::lround(pixelsPerInch)), 70, 2400));
    if (library.recognize(api.get(), nullptr) != 0) {
        giveBack(std::move(api));
        throw RecognitionError("Text recognition failed on this page.");
    }
    std::vector<LineObservation> lines;
    const std::unique_ptr<TessResultIterator, decltype(library.deleteIterator)> it(library.iterator(api.get()),
                                                                                   library.deleteIterator);
    if (it) {
        const TessPageIterator* page = library.pageIterator(it.get());
        // The box of a position that holds no line cannot be had; at the first position that means
        // the page has none.
        bool first = true;
        do {
            TesseractLine line;
            if (!library.boundingBox(page, tesseract::RIL_TEXTLINE, &line.left, &line.top, &line.right, &line.bottom)) {
                if (first)
                    break;
                continue;
            }
            first = false;
            line.hasBaseline = library.baseline(page, tesseract::RIL_TEXTLINE, &line.x1, &line.y1, &line.x2, &line.y2);
            char* text = library.text(it.get(), tesseract::RIL_TEXTLINE);
            line.text = singleSpaced(text);
            library.deleteText(text);
            if (!line.text.empty())
                lines.push_back(lineObservation(line, gray.width, gray.height));
        } while (library.next(it.get(), tesseract::RIL_TEXTLINE));
    }
    giveBack(std::move(api));
    return lines;
}

std::vector<std::string> TesseractRecognizer::installedLanguages(const std::string& dataPath)
{
    std::vector<std::string> found;
    const TesseractLibrary& library = tesseract();
    if (!library.isLoaded())
        return found;
    const InstancePointer api(library.create(), deleteInstance);
    if (!api)
        return found;
    // Any language starts Tesseract far enough to list the data folder; none installed leaves it empty.
    const char* path = dataPath.empty() ? nullptr : dataPath.c_str();
    if (library.init(api.get(), path, "osd", tesseract::OEM_DEFAULT) == 0 || library.init(api.get(), path, "eng", tesseract::OEM_DEFAULT) == 0) {
        if (char** names = library.languages(api.get())) {
            for (char** name = names; *name; ++name)
                found.emplace_back(*name);
            library.deleteTextArray(names);
        }
    }
    std::erase_if(found, [](const std::string& name) { return name == "osd" || name == "equ" || name.empty(); });
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace tolva
