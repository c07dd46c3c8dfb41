#include "engine/PageTransaction.h"

#include "engine/ContentCommit.h"

namespace tolva {

PageTransaction::PageTransaction(EngineDocument& document, int pageIndex, Repair repair)
    : document_(document), page_(document.page(pageIndex)), repair_(repair),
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
