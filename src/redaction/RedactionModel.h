#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "engine/Geometry.h"
#include "engine/RedactionReport.h"
#include "preferences/TextEnum.h"

namespace tolva {

class DocumentSession;
class PDFPage;
class PDFSelection;
struct AppliedRedactions;
struct RedactedPage;

// The areas of one window's document that the user has marked for redaction, page by page, and
// applying them (RedactionRun.h says how a run goes). Marks are not part of the document: they live here,
// keyed by the page object (not its index), so that moving, turning, deleting and re-inserting a
// page keeps its marks with it; only a page replacement moves them to the replacing page.
//
// Every change of the marks registers its own undo step with the window's undo manager ("Mark for
// Redaction", "Unmark"); none goes through the session's change recording, so marking never raises
// the document's revision. Without an undo manager a change is simply made.
//
// The session's controller: session.controller<RedactionModel>(). Main thread only.
class RedactionModel : public QObject {
    Q_OBJECT

public:
    // How the pointer marks in redact mode.
    enum class Tool { area, text };

    // The marked rectangles of one page, in page space (points, origin at the lower left, whatever
    // the page's rotation). No two are equal, and each that entered through addMarks is wider and
    // taller than 1 point.
    struct PageMarks {
        std::shared_ptr<PDFPage> page;
        std::vector<Rect> rects;
        friend bool operator==(const PageMarks&, const PageMarks&) = default;
    };
    // The pages with marks, in the order they were first marked; a page appears at most once and
    // never with an empty list.
    using MarkTable = std::vector<PageMarks>;

    explicit RedactionModel(DocumentSession& session);
    ~RedactionModel() override;

    // The window's session, whose document the marks are on.
    DocumentSession& session() const { return session_; }

    const MarkTable& marks() const { return marks_; }
    // The rectangles of the page; empty when it has none.
    std::vector<Rect> rects(const PDFPage& page) const;
    // Rectangles over all pages, and pages with at least one.
    int markCount() const;
    int markedPages() const;

    Tool tool() const { return tool_; }
    void setTool(Tool tool);

    // Adds the rectangles that are wider and taller than 1 point and equal to none the page has (nor
    // to one added before them in this call), in order; undo removes exactly those ("Mark for
    // Redaction"). Nothing at all when none is left.
    void addMarks(const std::vector<Rect>& rects, const std::shared_ptr<PDFPage>& page);
    // Removes every rectangle of the page equal to one of `rects`; a page left without any loses its
    // entry. Undo adds back those that were there ("Unmark"). Nothing at all when none was.
    void removeMark(const std::vector<Rect>& rects, const std::shared_ptr<PDFPage>& page);
    // Marks each line of the selection on each of its pages: the line's bounds grown by half a point
    // left and right and a point at the top and bottom (a slanted line: each of its characters'
    // boxes, RedactionPattern::markingRects). One addMarks (and undo step) per page.
    void mark(const PDFSelection& selection);
    // Removes every mark at once; undo brings them all back ("Unmark"). Nothing for no marks.
    void clearAll();
    // Puts a table kept by clearAll back; undo clears again ("Unmark").
    void restoreMarks(const MarkTable& saved);
    // `old` was swapped for `replacement` (same page space): the marks go with it. No undo step: the
    // swap's own undo swaps back, and the marks with it.
    void pageReplaced(const std::shared_ptr<PDFPage>& old, const std::shared_ptr<PDFPage>& replacement);

    // What the engine does to one marked page, from the bytes of its one-page copy (see
    // RedactionRun.h); none for the engine itself. Tests put one in its place that fails.
    using PageRedactor = std::function<RedactedPage(std::span<const uint8_t> onePagePdf, const std::vector<Rect>& marks)>;
    void setPageRedactor(PageRedactor redactor) { redactor_ = std::move(redactor); }

    // Removes what lies under the marks from the document, page by page, verifies the result and,
    // with `clearMetadata`, removes the document details; one undo step "Apply Redactions". The marks
    // are gone afterwards, also those of pages that failed. The report is also kept as lastReport.
    RedactionReport apply(bool clearMetadata);

    // The report of the last apply; none before the first.
    const std::optional<RedactionReport>& lastReport() const { return lastReport_; }
    // What the last apply removed (its pages, marks and the texts under them), for a copy written
    // afterwards to be checked against; empty before the first.
    const AppliedRedactions& lastApplied() const { return *lastApplied_; }
    // True while an apply runs.
    bool isApplying() const { return isApplying_; }

    // What a save of the document written as `bytes` still holds of the applies in effect (those
    // not undone), in a few words for the user ("“Jane Doe” on page 2, … and 2 more"); empty when
    // nothing. While an apply is in effect, the session saves only through this check, and only
    // clean (DocumentSession::setSaveCheck).
    QString stillFound(const QByteArray& bytes) const;

signals:
    // Every write of the marks, also one that leaves them as they were.
    void marksChanged();
    // Only for a new value.
    void toolChanged();
    // Only for a new value.
    void lastReportChanged();
    void isApplyingChanged();

private:
    void setMarks(MarkTable marks);
    void setLastReport(std::optional<RedactionReport> report);
    void setIsApplying(bool applying);
    // Has the page view draw the marks again.
    void refreshOverlay();
    // Registers `undo` with the window's undo manager under the action name (an English source text).
    void registerUndo(const char* actionName, std::function<void(RedactionModel&)> undo);

    DocumentSession& session_;
    MarkTable marks_;
    Tool tool_ = Tool::text;
    std::optional<RedactionReport> lastReport_;
    std::unique_ptr<AppliedRedactions> lastApplied_;
    // The applies whose removals are in the document now: undo takes one out, redo puts it back.
    std::vector<std::shared_ptr<const AppliedRedactions>> inEffect_;
    void setInEffect(std::vector<std::shared_ptr<const AppliedRedactions>> applies);
    // An undo step that makes `back` the applies in effect, whose redo makes `forth` them again.
    void recordInEffect(std::vector<std::shared_ptr<const AppliedRedactions>> back,
                        std::vector<std::shared_ptr<const AppliedRedactions>> forth);
    bool isApplying_ = false;
    PageRedactor redactor_;
};

template <>
struct TextEnumTraits<RedactionModel::Tool> {
    static constexpr const char* context = "RedactionModel";
    static constexpr std::array<TextEnumCase<RedactionModel::Tool>, 2> cases{{
        {RedactionModel::Tool::area, "area", QT_TRANSLATE_NOOP("RedactionModel", "Mark Area")},
        {RedactionModel::Tool::text, "text", QT_TRANSLATE_NOOP("RedactionModel", "Mark Text")},
    }};
};

}  // namespace tolva
