#include "tools/TesseractRecognizer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>


// OpenMP inside Tesseract spends about three times the processor time for no gain when pages are
// read in parallel anyway. OMP_THREAD_LIMIT=1 in the environment is the sure way; where it is
// missing, each reading thread asks for one OpenMP thread for itself. Weak, so that nothing breaks
// where Tesseract is built without OpenMP.
extern "C" void omp_set_num_threads(int) __attribute__((weak));

namespace tolva {
namespace {

// A layer line's baseline sits this share of its box's height above the box's bottom.
constexpr double kBaselineOfHeight = 0.2;
// Slopes below this (radians) are level.
constexpr double kLevel = 0.01;

struct TextDeleter {
    void operator()(char* text) const { delete[] text; }
};
using TesseractText = std::unique_ptr<char, TextDeleter>;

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

std::unique_ptr<tesseract::TessBaseAPI> TesseractRecognizer::take()
{
    {
        std::lock_guard hold(mutex_);
        if (!idle_.empty()) {
            auto api = std::move(idle_.back());
            idle_.pop_back();
            return api;
        }
    }
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    if (api->Init(dataPath_.empty() ? nullptr : dataPath_.c_str(), languages_.c_str(), tesseract::OEM_LSTM_ONLY) != 0)
        throw RecognitionError("Text recognition couldn't start: the language data \"" + languages_ +
                               "\" isn't installed.");
    api->SetPageSegMode(tesseract::PSM_AUTO);
    return api;
}

void TesseractRecognizer::giveBack(std::unique_ptr<tesseract::TessBaseAPI> api)
{
    api->Clear();
    std::lock_guard hold(mutex_);
    idle_.push_back(std::move(api));
}

std::vector<LineObservation> TesseractRecognizer::recognize(const PixelImage& gray, double pixelsPerInch)
{
    if (!gray.isValid() || gray.channels != 1)
        throw RecognitionError("Text recognition needs a gray image.");
    if (omp_set_num_threads)
        omp_set_num_threads(1);
    std::unique_ptr<tesseract::TessBaseAPI> api = take();
    api->SetImage(gray.pixels.data(), gray.width, gray.height, 1, gray.bytesPerRow());
    api->SetSourceResolution(std::clamp(static_cast<int>(std::lround(pixelsPerInch)), 70, 2400));
    if (api->Recognize(nullptr) != 0) {
        giveBack(std::move(api));
        throw RecognitionError("Text recognition failed on this page.");
    }
    std::vector<LineObservation> lines;
    if (std::unique_ptr<tesseract::ResultIterator> it{api->GetIterator()}; it && !it->Empty(tesseract::RIL_TEXTLINE)) {
        do {
            TesseractLine line;
            if (!it->BoundingBox(tesseract::RIL_TEXTLINE, &line.left, &line.top, &line.right, &line.bottom))
                continue;
            line.hasBaseline = it->Baseline(tesseract::RIL_TEXTLINE, &line.x1, &line.y1, &line.x2, &line.y2);
            line.text = singleSpaced(TesseractText(it->GetUTF8Text(tesseract::RIL_TEXTLINE)).get());
            if (!line.text.empty())
                lines.push_back(lineObservation(line, gray.width, gray.height));
        } while (it->Next(tesseract::RIL_TEXTLINE));
    }
    giveBack(std::move(api));
    return lines;
}

std::vector<std::string> TesseractRecognizer::installedLanguages(const std::string& dataPath)
{
    tesseract::TessBaseAPI api;
    // Any language starts Tesseract far enough to list the data folder; none installed leaves it empty.
    std::vector<std::string> found;
    if (api.Init(dataPath.empty() ? nullptr : dataPath.c_str(), "osd", tesseract::OEM_DEFAULT) == 0 ||
        api.Init(dataPath.empty() ? nullptr : dataPath.c_str(), "eng", tesseract::OEM_DEFAULT) == 0)
        api.GetAvailableLanguagesAsVector(&found);
    std::erase_if(found, [](const std::string& name) { return name == "osd" || name == "equ" || name.empty(); });
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace tolva
