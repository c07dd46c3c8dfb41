#include "window/sidebar/SearchSnippet.h"

#include <algorithm>

#include "pdf/FoldedText.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFSelection.h"

namespace tolva {
namespace {

// The page text around the hit's first stretch, by characters.
QString contextOf(const PDFSelection& hit)
{
    if (hit.isEmpty() || !hit.ranges().front().page)
        return {};
    const PDFSelection::Range& range = hit.ranges().front();
    const auto text = range.page->text();
    const int first = std::max(0, range.firstCharacter - SearchSnippet::charactersBefore);
    const int end = std::min(text->characterCount(),
                             range.firstCharacter + range.characterCount + SearchSnippet::charactersAfter);
    const auto [location, length] = text->units(first, end - first);
    return text->string.mid(location, length);
}

}  // namespace

SearchSnippet SearchSnippet::of(const PDFSelection& hit)
{
    return of(contextOf(hit), hit.string());
}

SearchSnippet SearchSnippet::of(const QString& pageText, const QString& hit)
{
    // The line breaks that the text extraction puts between lines ("\r\n") read as one space, as a
    // lone line feed does; other white space stays.
    QString context = pageText;
    context.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    context.replace(QLatin1Char('\n'), QLatin1Char(' '));
    SearchSnippet snippet;
    snippet.before = context;
    if (hit.isEmpty() || hit.contains(QLatin1Char('\n')))
        return snippet;
    const FoldedText folded = FoldedText::fold(context, true, true);
    const auto found = folded.find(FoldedText::fold(hit, true, true));
    if (found.empty())
        return snippet;
    const auto [location, length] = found.front();
    int start = 0;
    const QString before = context.left(location);
    while (start < before.size() && before.at(start).isSpace())
        ++start;
    snippet.before = before.mid(start);
    snippet.match = context.mid(location, length);
    snippet.after = context.mid(location + length);
    snippet.hasMatch = true;
    return snippet;
}

}  // namespace tolva
