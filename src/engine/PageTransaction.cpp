#include "engine/PageTransaction.h"

#include <fpdf_tolva.h>

#include "engine/ContentCommit.h"

namespace tolva {
namespace {

// The page, its content made one stream first when its streams share saved graphics states (one
// opens what a later one closes): the rewrite writes each changed stream as a closed unit, and a
// later stream left as it was would then close the wrong state and move what it draws.
std::shared_ptr<EnginePage> loadForEdit(EngineDocument& document, int pageIndex)
{
    std::shared_ptr<EnginePage> page = document.page(pageIndex);
    if (FPDFTolva_PageJoinUnbalancedContents(page->handle()))
        page = document.page(pageIndex);
    return page;
}

}  // namespace

PageTransaction::PageTransaction(EngineDocument& document, int pageIndex, Repair repair)
    : document_(document), page_(loadForEdit(document, pageIndex)), repair_(repair),
      snapshot_(repair == Repair::none ? OriginSnapshot() : page_->characterOrigins()), objects_(page_->handle())
{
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
