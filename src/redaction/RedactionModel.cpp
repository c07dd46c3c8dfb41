#include "redaction/RedactionModel.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPointer>

#include "pdf/PDFPage.h"
#include "pdf/PDFSelection.h"
#include "redaction/RedactedCopy.h"
#include "redaction/RedactionPattern.h"
#include "redaction/RedactionRun.h"
#include "session/DocumentSession.h"
#include "session/SessionCanvas.h"
#include "session/UndoManager.h"

namespace tolva {
namespace {

const char* const kMarkAction = QT_TRANSLATE_NOOP("UndoAction", "Mark for Redaction");
const char* const kUnmarkAction = QT_TRANSLATE_NOOP("UndoAction", "Unmark");

// A mark thinner than this, either way, would cover nothing a reader sees.
constexpr double kMinMarkSide = 1;

bool contains(const std::vector<Rect>& rects, const Rect& rect)
{
    return std::find(rects.begin(), rects.end(), rect) != rects.end();
}

}  // namespace

RedactionModel::RedactionModel(DocumentSession& session)
    : session_(session),
      lastApplied_(std::make_unique<AppliedRedactions>())
{
    // Directly: the marks must be with the new page before the swap is recorded and views redraw.
    connect(&session, &DocumentSession::pageReplaced, this, &RedactionModel::pageReplaced, Qt::DirectConnection);
}

RedactionModel::~RedactionModel() = default;

std::vector<Rect> RedactionModel::rects(const PDFPage& page) const
{
    for (const auto& e : marks_)
        if (e.page.get() == &page)
            return e.rects;
    return {};
}

int RedactionModel::markCount() const
{
    int count = 0;
    for (const auto& e : marks_)
        count += int(e.rects.size());
    return count;
}

int RedactionModel::markedPages() const
{
    return int(std::count_if(marks_.begin(), marks_.end(), [](const PageMarks& e) { return !e.rects.empty(); }));
}

void RedactionModel::setTool(Tool tool)
{
    if (tool_ == tool)
        return;
    tool_ = tool;
    emit toolChanged();
}

void RedactionModel::addMarks(const std::vector<Rect>& rects, const std::shared_ptr<PDFPage>& page)
{
    if (!page)
        return;
    const std::vector<Rect> current = this->rects(*page);
    std::vector<Rect> kept;
    for (const Rect& r : rects) {
        // Also refuses NaN sizes and the null rectangle, whose comparisons are false.
        if (!r.isFinite() || !(r.width() > kMinMarkSide && r.height() > kMinMarkSide))
            continue;
        if (contains(current, r) || contains(kept, r))
            continue;
        kept.push_back(r);
    }
    if (kept.empty())
        return;
    MarkTable marks = marks_;
    auto it = std::find_if(marks.begin(), marks.end(), [&](const PageMarks& e) { return e.page == page; });
    if (it == marks.end())
        marks.push_back({page, kept});
    else
        it->rects.insert(it->rects.end(), kept.begin(), kept.end());
    setMarks(std::move(marks));
    registerUndo(kMarkAction, [kept, page](RedactionModel& m) { m.removeMark(kept, page); });
}

void RedactionModel::removeMark(const std::vector<Rect>& rects, const std::shared_ptr<PDFPage>& page)
{
    if (!page)
        return;
    MarkTable marks = marks_;
    auto it = std::find_if(marks.begin(), marks.end(), [&](const PageMarks& e) { return e.page == page; });
    if (it == marks.end())
        return;
    // Undo brings back what was there, not every rectangle asked for.
    std::vector<Rect> removed;
    for (const Rect& r : it->rects)
        if (contains(rects, r) && !contains(removed, r))
            removed.push_back(r);
    if (removed.empty())
        return;
    std::erase_if(it->rects, [&](const Rect& r) { return contains(removed, r); });
    if (it->rects.empty())
        marks.erase(it);
    setMarks(std::move(marks));
    registerUndo(kUnmarkAction, [removed, page](RedactionModel& m) { m.addMarks(removed, page); });
}

void RedactionModel::mark(const PDFSelection& selection)
{
    // Collected per page first, so that a line that runs over two pages marks both.
    std::vector<std::pair<std::shared_ptr<PDFPage>, std::vector<Rect>>> byPage;
    for (const PDFSelection& line : selection.selectionsByLine()) {
        for (const auto& page : line.pages()) {
            const std::vector<Rect> rects = RedactionPattern::markingRects(line, *page);
            if (rects.empty())
                continue;
            auto it = std::find_if(byPage.begin(), byPage.end(), [&](const auto& p) { return p.first == page; });
            if (it == byPage.end())
                byPage.emplace_back(page, rects);
            else
                it->second.insert(it->second.end(), rects.begin(), rects.end());
        }
    }
    for (const auto& [page, rects] : byPage)
        addMarks(rects, page);
}

void RedactionModel::clearAll()
{
    if (marks_.empty())
        return;
    MarkTable saved = marks_;
    setMarks({});
    registerUndo(kUnmarkAction, [saved](RedactionModel& m) { m.restoreMarks(saved); });
}

void RedactionModel::restoreMarks(const MarkTable& saved)
{
    setMarks(saved);
    registerUndo(kUnmarkAction, [](RedactionModel& m) { m.clearAll(); });
}

void RedactionModel::pageReplaced(const std::shared_ptr<PDFPage>& old, const std::shared_ptr<PDFPage>& replacement)
{
    auto it = std::find_if(marks_.begin(), marks_.end(), [&](const PageMarks& e) { return e.page == old; });
    if (it == marks_.end() || !replacement) {
        emit marksChanged();
        return;
    }
    // The entry keeps its place; one the replacement had (it cannot have marks of its own) goes.
    MarkTable marks;
    for (const PageMarks& e : marks_) {
        if (e.page == old)
            marks.push_back({replacement, e.rects});
        else if (e.page != replacement)
            marks.push_back(e);
    }
    setMarks(std::move(marks));
}

void RedactionModel::recordInEffect(std::vector<std::shared_ptr<const AppliedRedactions>> back,
                                    std::vector<std::shared_ptr<const AppliedRedactions>> forth)
{
    // No change of the document of its own: it goes with the apply's.
    registerUndo(QT_TRANSLATE_NOOP("UndoAction", "Apply Redactions"), [back, forth](RedactionModel& model) {
        model.setInEffect(back);
        model.recordInEffect(forth, back);
    });
}

void RedactionModel::setInEffect(std::vector<std::shared_ptr<const AppliedRedactions>> applies)
{
    inEffect_ = std::move(applies);
    if (inEffect_.empty())
        session_.setSaveCheck({});
    else
        session_.setSaveCheck([this](const QByteArray& bytes) { return stillFound(bytes); });
}

QString RedactionModel::stillFound(const QByteArray& bytes) const
{
    AppliedRedactions all;
    for (const auto& applied : inEffect_) {
        all.pages.insert(all.pages.end(), applied->pages.begin(), applied->pages.end());
        for (const std::string& text : applied->markedText)
            if (std::find(all.markedText.begin(), all.markedText.end(), text) == all.markedText.end())
                all.markedText.push_back(text);
    }
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    return RedactedCopy::summary(RedactedCopy::remains(data, session_.pdf(), all));
}

RedactionReport RedactionModel::apply(bool clearMetadata)
{
    setIsApplying(true);
    // The run walks a copy: every page it replaces moves that page's marks inside the live table.
    const MarkTable snapshot = marks_;
    RedactionRun run(session_, redactor_);
    const RedactionReport report = run.run(snapshot, clearMetadata, [&] {
        auto applied = std::make_shared<const AppliedRedactions>(run.applied());
        if (applied->pages.empty() && applied->markedText.empty())
            return;
        // From now on until this step is undone, a save must not bring back what it removed.
        auto with = inEffect_;
        with.push_back(applied);
        const auto without = inEffect_;
        setInEffect(with);
        recordInEffect(without, with);
    });
    *lastApplied_ = run.applied();
    // Applied marks are spent, and so are those of pages that failed: no undo step brings them back.
    setMarks({});
    setLastReport(report);
    setIsApplying(false);
    return report;
}

void RedactionModel::setLastReport(std::optional<RedactionReport> report)
{
    if (lastReport_ == report)
        return;
    lastReport_ = std::move(report);
    emit lastReportChanged();
}

void RedactionModel::setIsApplying(bool applying)
{
    if (isApplying_ == applying)
        return;
    isApplying_ = applying;
    emit isApplyingChanged();
}

void RedactionModel::setMarks(MarkTable marks)
{
    marks_ = std::move(marks);
    refreshOverlay();
    emit marksChanged();
}

void RedactionModel::refreshOverlay()
{
    if (auto* canvas = session_.canvas())
        canvas->refreshRedactionMarks();
}

void RedactionModel::registerUndo(const char* actionName, std::function<void(RedactionModel&)> undo)
{
    UndoManager* manager = session_.undoManager();
    if (!manager)
        return;
    // Marks are not the document: a window whose only changes are marks has nothing to save.
    manager->registerUndo(
        [model = QPointer<RedactionModel>(this), undo = std::move(undo)] {
            if (model)
                undo(*model);
        },
        UndoManager::Change::besideDocument);
    manager->setActionName(QCoreApplication::translate("UndoAction", actionName));
}

}  // namespace tolva
