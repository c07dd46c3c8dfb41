#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>

class QTextLayout;

namespace tolva {

// The layout of a paragraph editor's text: the lines the page will set it in, not lines of the
// editor's own making. At every change the text is laid out by a source (the engine's line layout,
// through the session's text-edit controller) and each of its lines becomes one line of the editor,
// breaking where the page breaks, its baseline where the page puts it, each word starting where the
// page starts it and as wide as the page sets it (the editor's installed stand-in fonts are spaced
// to fit). The editor's caret, selection, input methods and undo work on these lines as on any.
//
// When the source has no layout, or its words are not the editor's (a text the engine reads
// otherwise), the editor wraps its text itself at its width, in the paragraph's alignment and line
// height, as a plain text view does.
class EditorTextLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT

public:
    // A word of a laid-out line (or a stretch the page sets as one) in the editor's content
    // coordinates: where it starts and how far it advances.
    struct Span {
        QString text;
        double x = 0;
        double width = 0;
    };
    struct Line {
        double baseline = 0;
        std::vector<Span> spans;
        bool endsHard = false;  // ended by a line break in the text
    };
    using Source = std::function<std::optional<std::vector<Line>>(const QTextDocument&)>;

    EditorTextLayout(QTextDocument* document, Source source);
    ~EditorTextLayout() override;

    // Whether the text as it stands is laid out in the source's lines (false: wrapped by the editor).
    bool followsSource() const { return followsSource_; }
    // Lays the text out again (the source's answer may have changed without the text changing).
    void relayout();

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return size_; }
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // One word of the source's lines as found in the editor's text: positions within its block.
    struct Placed {
        int start = 0;
        int end = 0;
        double x = 0;
        double width = 0;
    };
    struct PlacedLine {
        int block = 0;
        int start = 0;  // where the line starts in its block
        double baseline = 0;
        std::vector<Placed> words;
    };
    // A stretch of a block in one font.
    struct Fragment {
        int start = 0;
        int end = 0;
        QFont font;
        QString key;
    };
    std::vector<Fragment> fragmentsOf(const QTextBlock& block) const;
    // The advance of the block's text from `from` to `to` as the editor's fonts set it.
    double naturalWidth(const QString& text, const std::vector<Fragment>& fragments, int from, int to);
    // The source's lines found in the text, block by block; none when they do not match it.
    std::optional<std::vector<PlacedLine>> place(const std::vector<Line>& lines) const;
    // Sets each block in its lines (the source's, or wrapped at the width).
    bool layOutFromSource();
    void layOutWrapped();
    double width() const;

    Source source_;
    QHash<QString, double> widths_;
    QSizeF size_;
    bool followsSource_ = false;
    bool isLayingOut_ = false;
};

}  // namespace tolva
