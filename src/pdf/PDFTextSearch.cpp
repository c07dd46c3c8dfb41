#include "pdf/PDFTextSearch.h"

#include <algorithm>
#include <mutex>

#include "pdfium/EngineLock.h"

namespace tolva {
namespace {

bool isAscii(const QString& text)
{
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    return std::all_of(units, units + text.size(), [](char16_t u) { return u < 0x80; });
}

}  // namespace

PDFTextSearch::PDFTextSearch(const QString& text, PDFDocument::FindOptions options)
    : options_(options),
      query_(FoldedText::fold(text, options.caseInsensitive, options.diacriticInsensitive))
{
    // Folding ASCII only lowers its case and makes each run of white space one space; each
    // character stays one unit, and none is a combining mark. So a text sought without white space
    // lies in the folded text exactly where it lies in the text itself, ignoring case as asked.
    if (!query_.text.isEmpty() && isAscii(query_.text) && !query_.text.contains(QLatin1Char(' ')))
        plain_.emplace(query_.text, options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

std::vector<PDFSelection> PDFTextSearch::find(const std::shared_ptr<PDFPage>& page) const
{
    if (!page || isEmpty())
        return {};
    return find(page, *page->text());
}

std::vector<PDFSelection> PDFTextSearch::find(const std::shared_ptr<PDFPage>& page, const PDFPage::Text& text) const
{
    std::vector<PDFSelection> hits;
    if (isEmpty() || text.string.isEmpty())
        return hits;
    auto add = [&](int location, int length) {
        if (const auto chars = text.characters(location, length))
            hits.emplace_back(page, chars->first, chars->second);
    };
    if (plain_ && isAscii(text.string)) {
        const qsizetype length = query_.text.size();
        for (qsizetype at = plain_->indexIn(text.string); at >= 0; at = plain_->indexIn(text.string, at + length))
            add(int(at), int(length));
        return hits;
    }
    const FoldedText folded = FoldedText::fold(text.string, options_.caseInsensitive, options_.diacriticInsensitive);
    for (const auto& [location, length] : folded.find(query_))
        add(location, length);
    return hits;
}

std::optional<std::vector<PDFSelection>> PDFTextSearch::findWithoutWaiting(const std::shared_ptr<PDFPage>& page) const
{
    if (!page || isEmpty())
        return std::vector<PDFSelection>{};
    std::shared_ptr<const PDFPage::Text> text;
    if (page->hasText()) {
        text = page->text();
    } else {
        // Read here only when nobody else works on documents; searched once the engine is let go.
        const std::unique_lock hold(engineLock(), std::try_to_lock);
        if (!hold.owns_lock())
            return std::nullopt;
        text = page->text();
    }
    return find(page, *text);
}

std::optional<std::vector<std::shared_ptr<PDFPage>>> PDFTextSearch::pagesWithoutWaiting(const PDFDocument& document)
{
    const std::unique_lock hold(engineLock(), std::try_to_lock);
    if (!hold.owns_lock())
        return std::nullopt;
    std::vector<std::shared_ptr<PDFPage>> pages;
    const int count = document.pageCount();
    pages.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        if (auto page = document.page(i))
            pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace tolva
