#include "engine/PageTransaction.h"

#include <fpdf_edit.h>
#include <fpdf_tolva.h>

#include "engine/ContentCommit.h"

namespace tolva {
namespace {

// Whether `origins` list the text objects of the page, each at its index, and no other.
bool listsTextObjectsOf(const EnginePage& page, const OriginSnapshot& origins)
{
    FPDF_PAGE handle = page.handle();
    const int count = FPDFPage_CountObjects(handle);
    size_t entry = 0;
    for (int i = 0; i < count; ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(handle, i);
        if (!object || FPDFPageObj_GetType(object) != FPDF_PAGEOBJ_TEXT)
            continue;
        if (entry >= origins.size() || origins[entry].objectIndex != i)
            return false;
        ++entry;
    }
    return entry == origins.size();
}

// The page, its content made one stream first when its streams share saved graphics states (one
// opens what a later one closes): the rewrite writes each changed stream as a closed unit, and a
// later stream left as it was would then close the wrong state and move what it draws.
std::shared_ptr<EnginePage> loadForEdit(EngineDocument& document, int pageIndex, bool& isJoined)
{
    std::shared_ptr<EnginePage> page = document.page(pageIndex);
    isJoined = FPDFTolva_PageJoinUnbalancedContents(page->handle());
    if (isJoined)
        page = document.page(pageIndex);
    return page;
}

}  // namespace

PageTransaction::PageTransaction(EngineDocument& document, int pageIndex, Repair repair,
                                 const OriginSnapshot* knownOrigins)
    : document_(document), page_(loadForEdit(document, pageIndex, isJoined_)), repair_(repair),
      objects_(page_->handle())
{
    if (repair_ == Repair::none)
        return;
    // Origins read before the join may belong to content that draws differently once joined.
    if (knownOrigins && !isJoined_ && listsTextObjectsOf(*page_, *knownOrigins))
        snapshot_ = *knownOrigins;
    else
        snapshot_ = page_->characterOrigins();
}

PageTransaction::~PageTransaction() = default;

void PageTransaction::commit(const std::set<int>& changed)
{
    commit(LayoutRepair::beforeList(snapshot_, changed));
}

void PageTransaction::commit(const std::vector<OriginList>& before)
{
    if (repair_ == Repair::none) {
        ContentCommit::rewrite(*page_);
        objects_.finish();
        return;
    }
    const ContentCommit::SavedStyles saved = ContentCommit::commit(*page_);
    // From here the page shows the edit: the objects it removed are gone for good.
    objects_.finish();
    ContentCommit::restoreLayout(document_, page_->index(), before, saved);
}

}  // namespace tolva
