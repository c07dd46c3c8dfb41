#pragma once

// What applying redaction marks did, counted per kind of content, and what it could not remove.
// The session and the whole-file operation sum the reports of their pages; a report is clean when
// nothing was left behind, whatever the counts.
//
// Both lists hold finished sentences for the user, one per place, in the order they were met:
// `cleaned` the places beside the pages that held a removed word and were cleaned ("Removed from
// the bookmark “Letters to”", "Removed the attached file “contacts.csv”"), `leftovers` what is
// still there ("“jane@example.com” on page 2", "“Jane Doe” in the attached file “notes.txt”") or
// failed. A leftover names whole words or a place, never a piece of a word.

#include <string>
#include <vector>

namespace tolva {

struct RedactionReport {
    int charactersRemoved = 0;      // characters deleted from text objects
    int textObjectsRebuilt = 0;     // new text objects written for the kept parts of text objects
    int textObjectsRasterized = 0;  // images written for kept parts that could not be rebuilt as text
    int imagesCleared = 0;          // images replaced by a copy with the marked areas painted over
    int keptTextDropped = 0;        // kept parts that could be neither rebuilt nor rasterised
    int pathsRemoved = 0;           // path and shading objects removed
    int annotationsRemoved = 0;     // annotations removed
    std::vector<std::string> leftovers;  // one message per thing that was not removed
    std::vector<std::string> cleaned;    // one message per place beside the pages that was cleaned

    bool isClean() const { return leftovers.empty(); }

    // What tells one report from another where it is shown: the characters removed, images
    // cleared, shapes removed, annotations removed and the number of leftovers, in decimal, joined
    // by "-" ("120-2-0-1-0"). The other counts and the wording of the lists play no part.
    std::string identityString() const
    {
        return std::to_string(charactersRemoved) + '-' + std::to_string(imagesCleared) + '-' +
               std::to_string(pathsRemoved) + '-' + std::to_string(annotationsRemoved) + '-' +
               std::to_string(leftovers.size());
    }

    // The counts summed; this report's leftovers (and places cleaned) followed by the other's.
    RedactionReport adding(const RedactionReport& other) const
    {
        RedactionReport sum = *this;
        sum.charactersRemoved += other.charactersRemoved;
        sum.textObjectsRebuilt += other.textObjectsRebuilt;
        sum.textObjectsRasterized += other.textObjectsRasterized;
        sum.imagesCleared += other.imagesCleared;
        sum.keptTextDropped += other.keptTextDropped;
        sum.pathsRemoved += other.pathsRemoved;
        sum.annotationsRemoved += other.annotationsRemoved;
        sum.leftovers.insert(sum.leftovers.end(), other.leftovers.begin(), other.leftovers.end());
        sum.cleaned.insert(sum.cleaned.end(), other.cleaned.begin(), other.cleaned.end());
        return sum;
    }

    friend bool operator==(const RedactionReport&, const RedactionReport&) = default;
};

}  // namespace tolva
