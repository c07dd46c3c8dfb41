/*
 * Prepares a document's passages for the model: grouped into parts, labelled as excerpts, counted,
 * and listed by page. The output of parts() is the input of sampled(), which caps how many parts
 * are kept. No function keeps state. Pages stay 0-based in passages and parts and gain 1 only in
 * the excerpts, page lists and status text.
 */
#include "assistant/DocumentSummary.h"

#include <algorithm>
#include <climits>
#include <set>

#include <QCoreApplication>
#include <QStringList>

namespace tolva::summary {

std::vector<Part> parts(const PassageIndex& index)
{
    std::vector<Part> result;
    const std::vector<Passage>& passages = index.passages();
    QStringList group;
    int groupCharacters = 0;
    auto close = [&](size_t lastPassage) {
        if (group.isEmpty())
            return;
        // A group is a run of neighbouring passages, so its start follows from its size: three
        // passages ending at index 7 begin at 5.
        const size_t first = lastPassage + 1 - size_t(group.size());
        result.push_back(Part{passages[first].page, passages[lastPassage].page, group.join(u' ')});
        group.clear();
        groupCharacters = 0;
    };
    for (size_t i = 0; i < passages.size(); ++i) {
        const int characters = index.characterCount(i);
        // A passage longer than the limit is not split; it becomes a part of its own.
        if (!group.isEmpty() && groupCharacters + characters > partLimit)
            close(i - 1);
        group.append(passages[i].text);
        groupCharacters += characters;
    }
    if (!passages.empty())
        close(passages.size() - 1);
    return result;
}

std::vector<Part> sampled(std::vector<Part> parts)
{
    if (int(parts.size()) <= mostParts)
        return parts;
    // The step is above 1 here, so no index repeats and no part is moved from twice: 30 parts give
    // 2.5 and indexes 0, 2, 5, 7 and so on to 27.
    const double step = double(parts.size()) / double(mostParts);
    std::vector<Part> kept;
    kept.reserve(mostParts);
    for (int i = 0; i < mostParts; ++i)
        kept.push_back(std::move(parts[size_t(double(i) * step)]));
    return kept;
}

int totalCharacters(const PassageIndex& index)
{
    long long total = 0;
    for (size_t i = 0; i < index.passages().size(); ++i)
        total += index.characterCount(i);
    return int(std::min<long long>(total, INT_MAX));
}

QString excerpts(const std::vector<Passage>& passages)
{
    QStringList list;
    list.reserve(qsizetype(passages.size()));
    for (const Passage& passage : passages)
        list.append(QStringLiteral("[p. ") + QString::number(passage.page + 1) + QStringLiteral("] ") + passage.text);
    return list.join(QStringLiteral("\n\n"));
}

std::vector<int> pageNumbers(const std::vector<Passage>& passages)
{
    std::set<int> pages;
    for (const Passage& passage : passages)
        pages.insert(passage.page + 1);
    return {pages.begin(), pages.end()};
}

QString progressText(const Part& part, int k, int n)
{
    return QCoreApplication::translate("tolva::DocumentAssistant", "Reading pages %1–%2 (%3 of %4)…")
        .arg(part.firstPage + 1)
        .arg(part.lastPage + 1)
        .arg(k + 1)
        .arg(n);
}

}  // namespace tolva::summary
