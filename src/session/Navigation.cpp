/*
 * Turns page indexes, typed text, page links, outline entries and annotations into calls on the
 * session's canvas. Typed text and link hosts both pass through decimalNumber and indexOfNumber,
 * and goToPage then clamps whatever index results. Nothing is cached here: the document and the
 * canvas are fetched from the session on each call. The returned flags tell whether the input was
 * understood, not whether the view moved.
 */
#include "session/Navigation.h"

#include <algorithm>
#include <limits>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFOutline.h"
#include "pdf/PDFPage.h"
#include "session/DocumentSession.h"
#include "session/SessionCanvas.h"

namespace tolva {
namespace {

// Spaces and tabs, not line breaks: what may stand around a typed number.
bool isBlank(QChar c)
{
    // A tab is a control character, outside the space separator category, so it is tested
    // separately.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

}  // namespace

void Navigation::goToPage(int64_t index)
{
    PDFDocument& pdf = session_.pdf();
    const int count = pdf.pageCount();
    if (count == 0)
        return;
    // With 5 pages, index 9 gives 4 and index -1 gives 0. The clamp runs in 64 bits, so narrowing
    // to int cannot wrap.
    const int clamped = int(std::max<int64_t>(std::min<int64_t>(index, count - 1), 0));
    const auto page = pdf.page(clamped);
    auto* canvas = session_.canvas();
    if (page && canvas)
        canvas->goToPage(page);
}

bool Navigation::goToTypedPage(const QString& text)
{
    QStringView rest(text);
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.mid(1);
    while (!rest.isEmpty() && isBlank(rest.back()))
        rest.chop(1);
    const auto number = decimalNumber(rest);
    if (!number)
        return false;
    // Typing 0 gives index -1, which goToPage clamps to the first page.
    goToPage(indexOfNumber(*number));
    return true;
}

void Navigation::setZoom(int percent)
{
    if (auto* canvas = session_.canvas()) {
        canvas->setAutoScales(false);
        canvas->setScaleFactor(percent / 100.0);
    }
}

void Navigation::actualSize()
{
    if (auto* canvas = session_.canvas()) {
        canvas->setAutoScales(false);
        canvas->setScaleFactor(1.0);
    }
}

bool Navigation::handlePageLink(const QString& url)
{
    const auto host = pageLinkHost(url);
    if (!host || host->isEmpty())
        return false;
    const auto number = decimalNumber(*host);
    if (!number)
        return false;
    goToPage(indexOfNumber(*number));
    return true;
}

void Navigation::goToOutline(const PDFOutline& item)
{
    // The entry's own destination wins; the action is consulted when there is none.
    std::optional<PDFDestination> destination = item.destination();
    if (!destination && item.action() && item.action()->kind == PDFAction::Kind::goTo)
        destination = item.action()->destination;
    if (!destination || !destination->page())
        return;
    if (auto* canvas = session_.canvas())
        canvas->goToDestination(*destination);
}

void Navigation::revealAnnotation(const std::shared_ptr<PDFAnnotation>& annotation,
                                  const std::shared_ptr<PDFPage>& page)
{
    const int index = session_.pdf().indexOf(page);
    if (index == PDFDocument::notFound)
        return;
    // The page comes first, so it is shown even when the annotation is null.
    goToPage(index);
    if (auto* canvas = session_.canvas(); canvas && annotation)
        canvas->goToRect(annotation->bounds(), page);
}

std::optional<int64_t> Navigation::decimalNumber(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // Gathered as a magnitude, which reaches one further on the negative side.
    const uint64_t limit = uint64_t(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    uint64_t magnitude = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const unsigned digit = c.unicode() - u'0';
        // Tests before multiplying, so the sum never passes the limit. For a positive number
        // ending in 8, (limit - 8) / 10 is 922337203685477579, so 922337203685477580 before that
        // digit is refused, while a final 7 is accepted.
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative)
        return int64_t(magnitude);
    // The magnitude of the minimum has no positive int64_t counterpart to negate, so it is
    // returned directly.
    return magnitude == limit ? std::numeric_limits<int64_t>::min() : -int64_t(magnitude);
}

std::optional<QString> Navigation::pageLinkHost(const QString& url)
{
    // Read from the text as written: a URL parser would take the host "3" for the address 0.0.0.3.
    const qsizetype colon = url.indexOf(u':');
    if (colon < 0 || QStringView(url).left(colon) != QLatin1String(pageLinkScheme))
        return std::nullopt;
    const QStringView rest = QStringView(url).mid(colon + 1);
    if (!rest.startsWith(u"//"))
        return std::nullopt;
    QStringView authority = rest.mid(2);
    for (qsizetype i = 0; i < authority.size(); ++i) {
        if (authority[i] == u'/' || authority[i] == u'?' || authority[i] == u'#') {
            authority = authority.left(i);
            break;
        }
    }
    // Without an '@', lastIndexOf gives -1 and the whole authority is kept. "u@3:80" becomes
    // "3:80" here and "3" once the port is cut.
    QStringView host = authority.mid(authority.lastIndexOf(u'@') + 1);
    // A bracketed host has colons of its own, so it is left whole.
    if (!host.startsWith(u'[')) {
        if (const qsizetype port = host.indexOf(u':'); port >= 0)
            host = host.left(port);
    }
    if (host.isEmpty())
        return std::nullopt;
    return host.toString();
}

int64_t Navigation::indexOfNumber(int64_t number)
{
    return number == std::numeric_limits<int64_t>::min() ? number : number - 1;
}

}  // namespace tolva
