#pragma once

// The retrieval side of the assistant: the plain text of a document's pages cut into passages of at
// most 1200 characters (grapheme clusters), their terms counted, and passages ranked against a
// question with BM25 and chosen to fit a character budget. An index is an immutable value, built in
// one call and rebuilt (never updated) when the document changes.

#include <vector>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tolva {

struct Passage {
    int page = 0;  // 0-based index of the page the text comes from
    QString text;  // trimmed, 1 to 1200 characters

    bool operator==(const Passage&) const = default;
};

size_t qHash(const Passage& passage, size_t seed = 0);

class PassageIndex {
public:
    static constexpr int passageLimit = 1200;

    // Entry i is the text of the page with index i (empty for a page without text).
    explicit PassageIndex(const QStringList& pageTexts = {});

    // The terms of any text, in order, repeats kept: lower-cased runs of letters and numbers of at
    // least two characters that are no stop words.
    static QStringList terms(const QString& text);
    // The 44 lower-case English words that never count as terms.
    static const QSet<QString>& stopWords();

    // The best passages for `question` whose texts together hold at most `budget` characters, best
    // first; the document's leading passages when no passage holds a term of the question.
    std::vector<Passage> topPassages(const QString& question, int budget) const;

    const std::vector<Passage>& passages() const { return passages_; }
    // One term-count map per passage, in the same order.
    const std::vector<QHash<QString, int>>& terms() const { return terms_; }
    // How many passages hold each term.
    const QHash<QString, int>& docFreq() const { return docFreq_; }
    // Terms per passage on average; never below 1.
    double avgLength() const { return avgLength_; }
    // The number of characters of passage i's text (counted once, when the index is built).
    int characterCount(size_t i) const { return lengths_[i]; }

private:
    void addPage(int page, const QString& text);
    void addPassage(int page, const QString& text);

    std::vector<Passage> passages_;
    std::vector<QHash<QString, int>> terms_;
    QHash<QString, int> docFreq_;
    double avgLength_ = 1.0;
    std::vector<int> lengths_;
};

}  // namespace tolva
