/*
 * Turns text into a folded form for searching and maps each hit back to a range of the original.
 * Folding appends one UTF-16 unit at a time to three parallel arrays, so the index of a unit also
 * finds the start and end of the source character behind it. Searching compares folded units
 * exactly and then uses those ranges to refuse a match that cuts through a source character.
 */
#include "pdf/FoldedText.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

namespace tolva {
namespace {

// Letters whose stroke or slash is a diacritic to a reader but has no canonical decomposition.
char32_t baseLetter(char32_t c)
{
    switch (c) {
    case 0x00D8: return U'O';  // Ø
    case 0x00F8: return U'o';  // ø
    case 0x0110: return U'D';  // Đ
    case 0x0111: return U'd';  // đ
    case 0x0126: return U'H';  // Ħ
    case 0x0127: return U'h';  // ħ
    case 0x0141: return U'L';  // Ł
    case 0x0142: return U'l';  // ł
    case 0x0131: return U'i';  // ı
    default: return c;
    }
}

bool isSpace(char32_t c)
{
    return c == U'\r' || c == U'\n' || c == U'\t' || u_isUWhiteSpace(UChar32(c));
}

}  // namespace

FoldedText FoldedText::fold(const QString& source, bool caseInsensitive, bool diacriticInsensitive)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    // Without the normalizer folding still goes on: case is folded, but composed accents stay
    // composed.
    if (U_FAILURE(status))
        nfd = nullptr;

    FoldedText out;
    out.text.reserve(source.size());
    out.sourceStart.reserve(size_t(source.size()));
    out.sourceEnd.reserve(size_t(source.size()));
    auto push = [&](char16_t unit, int start, int end) {
        out.text.append(QChar(unit));
        out.sourceStart.push_back(start);
        out.sourceEnd.push_back(end);
    };

    const auto* units = reinterpret_cast<const char16_t*>(source.utf16());
    const int length = int(source.size());
    bool inSpace = false;
    for (int i = 0; i < length;) {
        const int start = i;
        char32_t c = units[i++];
        // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. An unpaired surrogate passes through as it is.
        if (c >= 0xD800 && c <= 0xDBFF && i < length && units[i] >= 0xDC00 && units[i] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i++] - 0xDC00);
        const int end = i;

        if (isSpace(c)) {
            if (inSpace) {
                // A run keeps one folded space whose range grows: in "a \n b" it covers source
                // units 1 to 4.
                out.sourceEnd.back() = end;
            } else {
                push(u' ', start, end);
                inSpace = true;
            }
            continue;
        }
        inSpace = false;

        // ASCII needs neither decomposition nor full case folding: most text takes this path.
        if (c < 0x80) {
            push(char16_t(caseInsensitive && c >= U'A' && c <= U'Z' ? c + 32 : c), start, end);
            continue;
        }
        // One character may give several units here, all with the same source range: with case
        // folding, ß becomes "ss".
        icu::UnicodeString piece(UChar32(diacriticInsensitive ? baseLetter(c) : c));
        if (caseInsensitive)
            piece.foldCase(U_FOLD_CASE_DEFAULT);
        if (nfd) {
            UErrorCode e = U_ZERO_ERROR;
            icu::UnicodeString decomposed = nfd->normalize(piece, e);
            if (U_SUCCESS(e))
                piece = decomposed;
        }
        // An unchanged size after the loop means that the whole character was stripped. For e
        // followed by a lone U+0301, the range of the e then grows from 0–1 to 0–2.
        const qsizetype before = out.text.size();
        for (int k = 0; k < piece.length();) {
            const UChar32 p = piece.char32At(k);
            const int width = U16_LENGTH(p);
            const bool mark = u_charType(p) == U_NON_SPACING_MARK;
            if (!(diacriticInsensitive && mark)) {
                for (int u = 0; u < width; ++u)
                    push(char16_t(piece.charAt(k + u)), start, end);
            }
            k += width;
        }
        // A stripped accent that stood on its own belongs to the letter before it.
        if (out.text.size() == before && before > 0)
            out.sourceEnd.back() = end;
    }
    return out;
}

std::vector<std::pair<int, int>> FoldedText::find(const FoldedText& query) const
{
    std::vector<std::pair<int, int>> hits;
    if (query.text.isEmpty())
        return hits;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(query.text, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        const qsizetype last = at + query.text.size() - 1;
        // A match begins and ends with whole source characters: "cafe" is not found in "café",
        // whose é folds to e and a combining accent.
        const bool cutsStart = at > 0 && sourceStart[size_t(at - 1)] == sourceStart[size_t(at)];
        // The second test covers an accent that is a source character of its own, where the ranges
        // differ but the letter would still lose its mark.
        const bool cutsEnd = last + 1 < text.size() &&
                             (sourceStart[size_t(last + 1)] == sourceStart[size_t(last)] ||
                              u_charType(UChar32(text.at(last + 1).unicode())) == U_NON_SPACING_MARK);
        // Moves on by one unit, not by the query's length, as a good match may overlap the refused
        // one.
        if (cutsStart || cutsEnd) {
            from = at + 1;
            continue;
        }
        const int start = sourceStart[size_t(at)];
        const int end = sourceEnd[size_t(last)];
        hits.emplace_back(start, end - start);
        from = at + query.text.size();
    }
    return hits;
}

}  // namespace tolva
