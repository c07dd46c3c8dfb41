#pragma once

namespace tolva {

// How far a running search has got: it has searched the first `pagesSearched` of the document's
// `pageCount` pages.
struct SearchProgress {
    int pagesSearched = 0;
    int pageCount = 0;

    bool operator==(const SearchProgress&) const = default;
};

}  // namespace tolva
