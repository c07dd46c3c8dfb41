/*
 * Cuts page texts into passages of limited length and ranks them against a question by the words
 * they share. The constructor does all the indexing: it fills three parallel vectors with
 * passages, term counts and lengths, then derives the document frequencies and average length that
 * scoring needs. Passages and questions go through the same terms(), so their words are
 * comparable. Scoring measures length in terms, while cutting and the budget measure it in
 * characters.
 */
#include "assistant/PassageIndex.h"

#include <algorithm>
#include <cmath>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "assistant/Characters.h"

namespace tolva {
namespace {

bool isLetterOrNumber(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_ALPHABETIC) ||
           u_getIntPropertyValue(UChar32(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// The default Unicode lower-case mapping, whatever the user's locale.
QString lowerCased(const QString& text)
{
    // The root locale makes "I" a plain "i" even on a Turkish system. Lower-casing can change the
    // length of the text, so offsets into the original don't hold for the result.
    icu::UnicodeString string(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
    string.toLower(icu::Locale::getRoot());
    return QString(reinterpret_cast<const QChar*>(string.getBuffer()), string.length());
}

// The page's lines joined with one space each: U+0002 removed, empty lines dropped, lines untrimmed.
QString joinedLines(const QString& pageText)
{
    QString joined;
    joined.reserve(pageText.size());
    bool lineOpen = false;    // the current line has a character
    bool needsSpace = false;  // a line ended before the current one
    for (const QChar unit : pageText) {
        const char16_t u = unit.unicode();
        // Skipped before the newline test, so a line holding nothing but this character still
        // counts as empty.
        if (u == 0x0002)
            continue;
        if (characters::isNewline(u)) {
            if (lineOpen)
                needsSpace = true;
            lineOpen = false;
            continue;
        }
        // The space is written only when the next line has a character, so blank lines add none
        // and the result doesn't end in a joining space: "ab", "", "cd" become "ab cd".
        if (!lineOpen && needsSpace)
            joined.append(QLatin1Char(' '));
        lineOpen = true;
        needsSpace = false;
        joined.append(unit);
    }
    return joined;
}

// Takes a whole character, so a full stop that carries a combining mark doesn't count as a
// sentence end.
bool isSentenceEnd(QStringView character)
{
    return character == u"." || character == u"!" || character == u"?";
}

// BM25 with k1 = 1.2 and b = 0.75.
constexpr double k1 = 1.2;
constexpr double b = 0.75;

}  // namespace

size_t qHash(const Passage& passage, size_t seed)
{
    return qHashMulti(seed, passage.page, passage.text);
}

PassageIndex::PassageIndex(const QStringList& pageTexts)
{
    for (int page = 0; page < int(pageTexts.size()); ++page)
        addPage(page, pageTexts[page]);

    long long totalTerms = 0;
    // The counts have one entry per distinct term, so a term raises its document frequency once
    // per passage however often it occurs there, while totalTerms counts each occurrence.
    for (const QHash<QString, int>& counts : terms_) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            totalTerms += it.value();
            docFreq_[it.key()] += 1;
        }
    }
    const double passageCount = passages_.empty() ? 1.0 : double(passages_.size());
    // The lower bound of 1 keeps topPassages() from dividing by zero when the passages hold
    // nothing but stop words.
    avgLength_ = std::max(1.0, double(totalTerms) / passageCount);
}

void PassageIndex::addPage(int page, const QString& text)
{
    const QString rest = joinedLines(text);
    if (characters::trimmedSpaces(rest).isEmpty())
        return;

    // Offsets of the character boundaries in UTF-16 units, including the end of the text, hence
    // one more than there are characters: "abc" gives 0, 1, 2, 3. Cutting at these never splits a
    // character.
    const std::vector<int> starts = characters::boundaries(rest);
    const int characterCount = int(starts.size()) - 1;
    auto slice = [&](int firstCharacter, int endCharacter) {
        return QStringView(rest).mid(starts[size_t(firstCharacter)],
                                     starts[size_t(endCharacter)] - starts[size_t(firstCharacter)]);
    };

    int first = 0;  // the rest begins at this character
    // A rest of exactly passageLimit characters stays whole. Each round moves `first` on by at
    // least one character, so the loop ends.
    while (characterCount - first > passageLimit) {
        int cut = first + passageLimit;
        // Searches backwards for the last sentence end within the limit. If that is character 40,
        // the cut is 41 and the mark stays with its sentence; if there is none, the cut falls at
        // the limit, even inside a word.
        for (int i = first + passageLimit - 1; i >= first; --i) {
            if (isSentenceEnd(slice(i, i + 1))) {
                cut = i + 1;
                break;
            }
        }
        addPassage(page, slice(first, cut).toString());
        first = cut;
    }
    addPassage(page, slice(first, characterCount).toString());
}

void PassageIndex::addPassage(int page, const QString& text)
{
    const QString trimmed = characters::trimmedSpaces(text);
    if (trimmed.isEmpty())
        return;
    QHash<QString, int> counts;
    for (const QString& term : terms(trimmed))
        counts[term] += 1;
    // The three vectors share one index and must grow together. A passage of stop words alone is
    // stored with empty counts: it can't score, but it can still be returned from the start of the
    // document.
    passages_.push_back(Passage{page, trimmed});
    terms_.push_back(std::move(counts));
    lengths_.push_back(characters::count(trimmed));
}

const QSet<QString>& PassageIndex::stopWords()
{
    // Entries must be in lower case, because terms() compares them with text already lower-cased.
    static const QSet<QString> words = {
        "the",  "a",     "an",   "and",  "or",   "of",   "to",   "in",    "on",    "for",   "is",
        "are",  "was",   "were", "be",   "by",   "with", "as",   "at",    "it",    "this",  "that",
        "what", "which", "who",  "how",  "does", "do",   "did",  "from",  "about", "can",   "i",
        "you",  "me",    "my",   "your", "we",   "our",  "they", "their", "there", "these", "those",
    };
    return words;
}

QStringList PassageIndex::terms(const QString& text)
{
    const QString lower = lowerCased(text);
    const std::vector<int> starts = characters::boundaries(lower);
    QStringList result;
    int runStart = -1;  // first character of the current run of letters and numbers
    auto closeRun = [&](int end) {
        // Runs of a single character are dropped, as are stop words: "What is BM25?" leaves just
        // "bm25".
        if (runStart >= 0 && end - runStart >= 2) {
            QString run = lower.mid(starts[size_t(runStart)], starts[size_t(end)] - starts[size_t(runStart)]);
            if (!stopWords().contains(run))
                result.append(std::move(run));
        }
        runStart = -1;
    };
    const int characterCount = int(starts.size()) - 1;
    for (int i = 0; i < characterCount; ++i) {
        // The first code point decides for the whole character, so a letter followed by a
        // combining accent doesn't break its word.
        const char32_t c = characters::firstCodePoint(QStringView(lower).mid(starts[size_t(i)]));
        if (isLetterOrNumber(c)) {
            if (runStart < 0)
                runStart = i;
        } else {
            closeRun(i);
        }
    }
    // Closes a word that reaches the end of the text, where no separator follows.
    closeRun(characterCount);
    return result;
}

std::vector<Passage> PassageIndex::topPassages(const QString& question, int budget) const
{
    QStringList queryTerms = terms(question);
    // A word repeated in the question counts once.
    queryTerms.removeDuplicates();

    const double passageCount = double(passages_.size());
    struct Candidate {
        size_t index;
        double score;
    };
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < passages_.size(); ++i) {
        const QHash<QString, int>& counts = terms_[i];
        int length = 0;
        for (const int count : counts)
            length += count;
        // Longer passages get a larger norm and so a lower score for the same matches. At average
        // length it is (0.75 + 0.25) * 1.2 = 1.2; at twice that, (1.5 + 0.25) * 1.2 = 2.1.
        const double norm = ((double(length) * b) / avgLength_ + (1.0 - b)) * k1;
        double score = 0;
        for (const QString& term : queryTerms) {
            const auto found = counts.constFind(term);
            if (found == counts.cend())
                continue;
            const double tf = double(found.value());
            const double df = double(docFreq_.value(term, 0));
            // Rare terms weigh more, and the added 1 keeps the logarithm positive even for a term
            // found everywhere. With 4 passages, a term in one of them gets ln(3.33), about 1.20,
            // and a term in all 4 gets ln(1.11), about 0.11.
            const double idf = std::log((passageCount - df + 0.5) / (df + 0.5) + 1.0);
            score += (tf * (k1 + 1.0) * idf) / (norm + tf);
        }
        if (score > 0)
            candidates.push_back({i, score});
    }
    // Highest score first; equal scores keep document order.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
        // std::sort isn't stable, so the index has to settle ties.
        return x.score != y.score ? x.score > y.score : x.index < y.index;
    });

    std::vector<Passage> chosen;
    long long total = 0;
    for (const Candidate& candidate : candidates) {
        const int length = lengths_[candidate.index];
        // A passage that doesn't fit is passed over, and shorter ones further down may still be
        // taken: a budget of 100 and lengths of 60, 50 and 30 give the first and the third.
        if (total + length <= budget) {
            chosen.push_back(passages_[candidate.index]);
            total += length;
        }
    }
    // Matches that were all too long for the budget also lead on to the fallback; `total` is still
    // 0 then.
    if (!chosen.empty())
        return chosen;

    // Nothing matched: the start of the document, as far as it fits.
    for (size_t i = 0; i < passages_.size(); ++i) {
        // Stops at the first passage that doesn't fit, unlike the loop above, so that the result
        // is an unbroken beginning of the document.
        if (total + lengths_[i] > budget)
            break;
        chosen.push_back(passages_[i]);
        total += lengths_[i];
    }
    return chosen;
}

}  // namespace tolva
