#include "canvas/EditorTextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace tolva {
namespace {

// Marks the formats this layout lays over a block (the spacing that fits each word to the page),
// apart from those of others (an input method's preedit).
constexpr int kOwnFormat = QTextFormat::UserProperty + 0x4c61;
// At most this many measured words are kept.
constexpr qsizetype kMeasuredWords = 20000;
// What is drawn where the view asks for the whole document.
constexpr double kEverywhere = 1e9;

bool isBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QLatin1Char('\v') || c == QLatin1Char('\f') || c == QChar(0x85);
}

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Characters the page never receives: the editor's object markers and control characters.
bool isDropped(QChar c)
{
    return c == QChar::ObjectReplacementCharacter || (c.category() == QChar::Other_Control && !isBreak(c) && !isSpace(c));
}

// A block position in the block's layout, whose text holds an input method's preedit text too.
int toLayout(const QTextLayout& layout, int position)
{
    const int at = layout.preeditAreaPosition();
    return at >= 0 && position >= at ? position + int(layout.preeditAreaText().size()) : position;
}

int fromLayout(const QTextLayout& layout, int position)
{
    const int at = layout.preeditAreaPosition();
    const int length = int(layout.preeditAreaText().size());
    if (at < 0 || position <= at)
        return position;
    return position >= at + length ? position - length : at;
}

QList<QTextLayout::FormatRange> othersFormats(const QTextLayout& layout)
{
    QList<QTextLayout::FormatRange> kept;
    for (const QTextLayout::FormatRange& range : layout.formats()) {
        if (!range.format.hasProperty(kOwnFormat))
            kept.push_back(range);
    }
    return kept;
}

// Spacings are set in steps of this many pixels: the formats a layout adds stay in the document
// for its life, and in steps they repeat instead of growing with every key.
constexpr double kSpacingStep = 1.0 / 16;

double rounded(double spacing)
{
    return std::round(spacing / kSpacingStep) * kSpacingStep;
}

// A range whose characters each advance `extra` more than the font sets them.
QTextLayout::FormatRange spacing(int start, int end, double extra)
{
    QTextLayout::FormatRange range;
    range.start = start;
    range.length = end - start;
    range.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    range.format.setFontLetterSpacing(extra);
    range.format.setProperty(kOwnFormat, true);
    return range;
}

double lineBottom(const QTextLayout& layout)
{
    double bottom = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        bottom = std::max(bottom, layout.lineAt(i).y() + layout.lineAt(i).height());
    return bottom;
}

}  // namespace

EditorTextLayout::EditorTextLayout(QTextDocument* document, Source source)
    : QAbstractTextDocumentLayout(document), source_(std::move(source))
{
}

EditorTextLayout::~EditorTextLayout() = default;

double EditorTextLayout::width() const
{
    const double width = document()->textWidth();
    return width > 0 ? width : document()->pageSize().width() > 0 ? document()->pageSize().width() : 0;
}

void EditorTextLayout::documentChanged(int, int, int)
{
    relayout();
}

void EditorTextLayout::relayout()
{
    if (isLayingOut_)
        return;
    isLayingOut_ = true;
    followsSource_ = layOutFromSource();
    if (!followsSource_)
        layOutWrapped();
    double bottom = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (const QTextLayout* layout = block.layout())
            bottom = std::max(bottom, layout->position().y() + lineBottom(*layout));
    }
    isLayingOut_ = false;
    const QSizeF size(width(), bottom);
    if (size != size_) {
        size_ = size;
        emit documentSizeChanged(size_);
    }
    emit update(QRectF(0, 0, kEverywhere, kEverywhere));
}

std::optional<std::vector<EditorTextLayout::PlacedLine>> EditorTextLayout::place(const std::vector<Line>& lines) const
{
    std::vector<QString> texts;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        texts.push_back(block.text());
    if (texts.empty())
        return std::nullopt;
    // A walk through the text, block by block; the end of a block (but the last) is a line break.
    int b = 0;
    int p = 0;
    const auto atBlockEnd = [&] { return p >= int(texts[size_t(b)].size()); };
    const auto atEnd = [&] { return b + 1 == int(texts.size()) && atBlockEnd(); };
    const auto current = [&] { return atBlockEnd() ? QChar(QLatin1Char('\n')) : texts[size_t(b)][p]; };
    const auto advance = [&] {
        if (atBlockEnd()) {
            ++b;
            p = 0;
        } else {
            ++p;
        }
    };
    const auto skipSpaces = [&] {
        while (!atEnd() && !atBlockEnd() && (isSpace(current()) || isDropped(current())))
            advance();
    };

    std::vector<PlacedLine> placed;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        PlacedLine out;
        out.baseline = line.baseline;
        bool startsHere = i == 0;
        if (i > 0 && lines[i - 1].endsHard) {
            skipSpaces();
            if (atEnd() || !isBreak(current()))
                return std::nullopt;
            advance();
            startsHere = true;
        }
        out.block = b;
        out.start = p;
        for (const Span& span : line.spans) {
            skipSpaces();
            const int blockAt = b;
            const int start = p;
            int end = p;
            for (const QChar c : span.text) {
                if (isSpace(c) || isBreak(c))
                    continue;
                skipSpaces();
                if (atEnd() || atBlockEnd() || current() != c)
                    return std::nullopt;
                advance();
                end = p;
            }
            if (end == start)
                continue;
            if (b != blockAt)
                return std::nullopt;
            if (out.words.empty() && !startsHere) {
                out.block = b;
                out.start = start;
            }
            out.words.push_back({start, end, span.x, span.width});
        }
        // A wrapped line starts at its first word: one without words can only follow a break.
        if (out.words.empty() && !startsHere)
            return std::nullopt;
        if (!placed.empty() && out.block == placed.back().block && out.start <= placed.back().start)
            return std::nullopt;
        placed.push_back(std::move(out));
    }
    // What is left holds no word.
    while (!atEnd()) {
        if (!isSpace(current()) && !isBreak(current()) && !isDropped(current()))
            return std::nullopt;
        advance();
    }
    return placed;
}

bool EditorTextLayout::layOutFromSource()
{
    if (!source_)
        return false;
    const std::optional<std::vector<Line>> laid = source_(*document());
    if (!laid || laid->empty())
        return false;
    const std::optional<std::vector<PlacedLine>> placed = place(*laid);
    if (!placed)
        return false;

    // The lines of each block, in order.
    std::vector<std::vector<const PlacedLine*>> byBlock(size_t(document()->blockCount()));
    for (const PlacedLine& line : *placed) {
        if (line.block < 0 || size_t(line.block) >= byBlock.size())
            return false;
        byBlock[size_t(line.block)].push_back(&line);
    }
    for (const auto& ofBlock : byBlock) {
        if (ofBlock.empty() || ofBlock.front()->start != 0)
            return false;
    }

    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAnywhere);
    int index = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next(), ++index) {
        QTextLayout* layout = block.layout();
        const std::vector<const PlacedLine*>& lines = byBlock[size_t(index)];
        const QList<QTextLayout::FormatRange> others = othersFormats(*layout);
        // A block's layout holds its text and the preedit text (its own text() is empty).
        const int length = int(block.text().size() + layout->preeditAreaText().size());
        layout->setTextOption(option);
        // Breaks the block where the page does: each line holds the text up to the next one's start.
        const auto setLines = [&] {
            layout->beginLayout();
            bool matches = true;
            for (size_t k = 0; k < lines.size(); ++k) {
                const int from = toLayout(*layout, lines[k]->start);
                const int to = k + 1 < lines.size() ? toLayout(*layout, lines[k + 1]->start) : length;
                QTextLine line = layout->createLine();
                if (!line.isValid())
                    return false;
                line.setNumColumns(std::max(0, to - from));
                matches = matches && line.textStart() == from;
            }
            // A line break Qt keeps within a block ends its line whatever the count: lines that do
            // not start where asked mean the source's lines are not the text's.
            layout->endLayout();
            return matches && layout->lineCount() == int(lines.size());
        };

        // The words as the editor's fonts set them, spaced to the page's widths: each word as wide as
        // the page sets it, and the room after it up to where the page starts the next.
        const std::vector<Fragment> fragments = fragmentsOf(block);
        const QString text = block.text();
        QList<QTextLayout::FormatRange> formats = others;
        // An input method's text being composed is not in the source's lines: the line it is in
        // is set as the editor's fonts set it from the word it is in on.
        const int preedit = layout->preeditAreaText().isEmpty() ? -1 : layout->preeditAreaPosition();
        for (size_t k = 0; k < lines.size(); ++k) {
            const std::vector<Placed>& words = lines[k]->words;
            // Where the editor's pen stands, spacings rounded as they are: a word starts where the
            // page starts it within half a step, the rounding never adding up along the line.
            double pen = words.empty() ? 0 : words.front().x;
            for (size_t w = 0; w < words.size(); ++w) {
                const Placed& word = words[w];
                if (preedit >= word.start && (w + 1 == words.size() || preedit < words[w + 1].start))
                    break;
                const int a = toLayout(*layout, word.start);
                const int e = toLayout(*layout, word.end);
                const double natural = naturalWidth(text, fragments, word.start, word.end);
                const double extra = rounded((word.x + word.width - pen - natural) / double(e - a));
                pen += natural + extra * double(e - a);
                QTextLayout::FormatRange range = spacing(a, e, extra);
                if (w + 1 < words.size() && words[w + 1].start > word.end) {
                    // The spaces after the word in the same range (one item to shape, not two): they
                    // take the word's letter spacing, and word spacing for the rest of the room.
                    const Placed& next = words[w + 1];
                    const QStringView gap = QStringView(text).mid(word.end, next.start - word.end);
                    const auto spaces = double(std::count(gap.begin(), gap.end(), QLatin1Char(' ')));
                    const double room = next.x - pen - naturalWidth(text, fragments, word.end, next.start);
                    if (spaces == double(gap.size())) {
                        const double wordSpacing = rounded((room - extra * spaces) / spaces);
                        range.length = toLayout(*layout, next.start) - a;
                        range.format.setFontWordSpacing(wordSpacing);
                        pen = next.x - room + (extra + wordSpacing) * spaces;
                    } else {
                        const double each = rounded(room / double(gap.size()));
                        formats.push_back(spacing(e, toLayout(*layout, next.start), each));
                        pen = next.x - room + each * double(gap.size());
                    }
                }
                formats.push_back(range);
            }
        }
        layout->setFormats(formats);
        if (!setLines())
            return false;

        // Each line where the page puts it: its baseline, and its first word's start.
        double top = std::numeric_limits<double>::infinity();
        for (size_t k = 0; k < lines.size(); ++k)
            top = std::min(top, lines[k]->baseline - layout->lineAt(int(k)).ascent());
        for (size_t k = 0; k < lines.size(); ++k) {
            QTextLine line = layout->lineAt(int(k));
            double x = 0;
            if (!lines[k]->words.empty()) {
                const int a = toLayout(*layout, lines[k]->words.front().start);
                x = lines[k]->words.front().x - (line.cursorToX(a) - line.x());
            }
            line.setPosition(QPointF(x, lines[k]->baseline - line.ascent() - top));
        }
        layout->setPosition(QPointF(0, top));
    }
    return true;
}

std::vector<EditorTextLayout::Fragment> EditorTextLayout::fragmentsOf(const QTextBlock& block) const
{
    std::vector<Fragment> out;
    const QFont base = document()->defaultFont();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QFont font = fragment.charFormat().font().resolve(base);
        const int start = fragment.position() - block.position();
        out.push_back({start, start + fragment.length(), font, font.key()});
    }
    return out;
}

double EditorTextLayout::naturalWidth(const QString& text, const std::vector<Fragment>& fragments, int from, int to)
{
    double sum = 0;
    for (const Fragment& fragment : fragments) {
        const int begin = std::max(from, fragment.start);
        const int end = std::min(to, fragment.end);
        if (begin >= end)
            continue;
        // Words come back at every key: each is measured once per font.
        const QString piece = text.mid(begin, end - begin);
        const QString key = fragment.key + QChar(0x1f) + piece;
        auto found = widths_.constFind(key);
        if (found == widths_.cend()) {
            if (widths_.size() > kMeasuredWords)
                widths_.clear();
            found = widths_.insert(key, QFontMetricsF(fragment.font).horizontalAdvance(piece));
        }
        sum += *found;
    }
    return sum;
}

void EditorTextLayout::layOutWrapped()
{
    double top = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        layout->setFormats(othersFormats(*layout));
        QTextOption option = document()->defaultTextOption();
        const QTextBlockFormat format = block.blockFormat();
        option.setAlignment(format.alignment());
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        const bool fixed = format.lineHeightType() == QTextBlockFormat::FixedHeight && format.lineHeight() > 0;
        double y = 0;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(std::max(1.0, width()));
            line.setPosition(QPointF(0, y));
            y += fixed ? format.lineHeight() : line.height();
        }
        layout->endLayout();
        layout->setPosition(QPointF(0, top));
        top += y;
    }
}

void EditorTextLayout::draw(QPainter* painter, const PaintContext& context)
{
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    const int cursorWidth = std::max(1, property("cursorWidth").toInt());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        const int begin = block.position();
        const int end = begin + block.length();
        QList<QTextLayout::FormatRange> selections;
        for (const Selection& selection : context.selections) {
            const int from = std::max(selection.cursor.selectionStart(), begin);
            const int to = std::min(selection.cursor.selectionEnd(), end);
            if (from >= to)
                continue;
            QTextLayout::FormatRange range;
            range.start = toLayout(*layout, from - begin);
            range.length = toLayout(*layout, to - begin) - range.start;
            range.format = selection.format;
            selections.push_back(range);
        }
        layout->draw(painter, QPointF(0, 0), selections, context.clip.isValid() ? context.clip : QRectF());
        // The caret; a position below -1 is one in the input method's preedit text.
        int caret = context.cursorPosition;
        if (caret < -1 && layout->preeditAreaPosition() >= 0 && !layout->preeditAreaText().isEmpty())
            caret = layout->preeditAreaPosition() - (caret + 2);
        else if (caret >= begin && caret < end)
            caret = toLayout(*layout, caret - begin);
        else
            caret = -1;
        if (caret >= 0)
            layout->drawCursor(painter, QPointF(0, 0), caret, cursorWidth);
    }
    painter->restore();
}

int EditorTextLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    // The line nearest to the point, by its height.
    const QTextLayout* best = nullptr;
    QTextLine bestLine;
    int bestBlock = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double top = layout->position().y() + line.y();
            const double bottom = top + line.height();
            const double distance = point.y() < top ? top - point.y() : point.y() > bottom ? point.y() - bottom : 0;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = layout;
                bestLine = line;
                bestBlock = block.position();
            }
        }
    }
    if (!best)
        return -1;
    const double x = point.x() - best->position().x();
    if (accuracy == Qt::ExactHit &&
        (bestDistance > 0 || x < bestLine.x() || x > bestLine.x() + bestLine.naturalTextWidth()))
        return -1;
    return bestBlock + fromLayout(*best, bestLine.xToCursor(x));
}

QRectF EditorTextLayout::frameBoundingRect(QTextFrame*) const
{
    return QRectF(QPointF(0, 0), size_);
}

QRectF EditorTextLayout::blockBoundingRect(const QTextBlock& block) const
{
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    if (!layout)
        return {};
    return QRectF(layout->position(), QSizeF(std::max(width(), size_.width()), lineBottom(*layout)));
}

}  // namespace tolva
