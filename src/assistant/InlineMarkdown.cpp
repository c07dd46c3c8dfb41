/*
 * Turns one line of Markdown into styled runs in two stages. The parser walks the line once from
 * left to right and collects nodes, while delimiter runs and open brackets are remembered by the
 * index of their node. A "]" that completes a link settles the emphasis inside that link at once;
 * whatever delimiters remain are settled at the end of the line. Matching only raises style
 * counters on nodes and trims delimiter text, so nodes are never removed or reordered. The last
 * step drops empty nodes and joins neighbours of equal style.
 */
#include "assistant/InlineMarkdown.h"

#include <algorithm>
#include <map>
#include <utility>

#include <QRegularExpression>
#include <QUrl>

namespace tolva::markdown {
namespace {

// A piece of the line: text, or the characters of a delimiter run (what is left of them once the
// emphasis they open or close is taken off), with the styles that enclose it.
struct Node {
    QString text;
    // The styles are counters because emphasis of the same kind can nest; the run only asks
    // whether each is above zero.
    int strong = 0;
    int emphasis = 0;
    int strikethrough = 0;
    bool isCode = false;
    QString link;
};

// A run of "*", "_" or "~~" that may open or close emphasis.
struct Delimiter {
    // An index into the parser's nodes, not a pointer, since that vector grows while the line is
    // read.
    size_t node;
    char16_t character;
    int count;   // characters not yet used
    // Stays fixed while `count` shrinks, because the rule of three compares the original lengths.
    int length;  // characters the run had
    bool canOpen;
    bool canClose;
    bool isRemoved = false;
};

// A "[" that may begin a link's text.
struct Bracket {
    size_t node;
    size_t delimiterBottom;  // the delimiters after it belong to the link's text
    bool isActive = true;
};

bool isWhiteSpace(QChar c)
{
    return c.isSpace();
}

// Qt classes characters such as "$", "+" and "<" as symbols, not punctuation, whereas CommonMark
// counts them as punctuation, so both tests are needed.
bool isPunctuation(QChar c)
{
    return c.isPunct() || c.isSymbol();
}

bool isAsciiPunctuation(QChar c)
{
    return c.unicode() < 128 && isPunctuation(c);
}

// Holds a reference to the line, which must outlive it, and hands its nodes away at the end, so
// one parser serves one parse() call.
class Parser {
public:
    explicit Parser(const QString& line) : s_(line) {}

    std::optional<std::vector<Node>> parse()
    {
        // Each handler must move pos_ forward or set isFailed_, or this loop would not end.
        while (pos_ < s_.size()) {
            const QChar c = s_[pos_];
            switch (c.unicode()) {
            case u'\\':
                backslash();
                break;
            case u'`':
                codeSpan();
                break;
            case u'*':
            case u'_':
            case u'~':
                delimiterRun(c.unicode());
                break;
            case u'<':
                if (!autolink())
                    pending_ += s_[pos_++];
                break;
            case u'[':
                openBracket();
                break;
            case u']':
                closeBracket();
                break;
            default:
                pending_ += c;
                ++pos_;
            }
            if (isFailed_)
                return std::nullopt;
        }
        // The trailing text has to become a node before the nodes are handed over. Delimiters
        // inside links are already gone, so starting at 0 pairs just those left outside them.
        flush();
        processEmphasis(0);
        return std::move(nodes_);
    }

private:
    void flush()
    {
        if (pending_.isEmpty())
            return;
        nodes_.push_back(Node{pending_});
        pending_.clear();
    }

    // Pending text is flushed first, which keeps the nodes in line order and makes the returned
    // index the new node's own.
    size_t addNode(Node node)
    {
        flush();
        nodes_.push_back(std::move(node));
        return nodes_.size() - 1;
    }

    void backslash()
    {
        // An escaped character goes straight into the pending text, so the main loop never sees it
        // as syntax. Before a letter, a space or the end of the line the backslash itself is kept.
        if (pos_ + 1 < s_.size() && isAsciiPunctuation(s_[pos_ + 1])) {
            pending_ += s_[pos_ + 1];
            pos_ += 2;
        } else {
            pending_ += s_[pos_++];
        }
    }

    qsizetype runLength(qsizetype from, QChar c) const
    {
        qsizetype end = from;
        while (end < s_.size() && s_[end] == c)
            ++end;
        return end - from;
    }

    // Looks for a closing run of exactly the opening length and skips others whole: in "``a`b``"
    // the single backtick is passed over and the code is "a`b". Nothing inside is read as syntax,
    // backslashes included.
    void codeSpan()
    {
        const qsizetype length = runLength(pos_, u'`');
        qsizetype search = pos_ + length;
        while (search < s_.size()) {
            const qsizetype found = s_.indexOf(u'`', search);
            if (found < 0)
                break;
            const qsizetype closing = runLength(found, u'`');
            if (closing == length) {
                QString code = s_.mid(pos_ + length, found - pos_ - length);
                const bool allSpaces = std::all_of(code.begin(), code.end(), [](QChar c) { return c == u' '; });
                // One space is taken from each side so that code can begin or end with a backtick;
                // code made of spaces alone is left as it is.
                if (code.size() >= 2 && code.front() == u' ' && code.back() == u' ' && !allSpaces)
                    code = code.mid(1, code.size() - 2);
                Node node{code};
                node.isCode = true;
                addNode(std::move(node));
                pos_ = found + closing;
                return;
            }
            search = found + closing;
        }
        // No closing run of the same length: the backticks are text.
        pending_ += s_.mid(pos_, length);
        pos_ += length;
    }

    // Records a run that may open or close emphasis, judged by the characters on either side.
    // Pairing waits for processEmphasis(), so the run is stored as ordinary text and stays visible
    // if it finds no partner.
    void delimiterRun(char16_t c)
    {
        const qsizetype length = runLength(pos_, QChar(c));
        // Strikethrough takes exactly two tildes; other runs of them are text.
        if (c == u'~' && length != 2) {
            pending_ += s_.mid(pos_, length);
            pos_ += length;
            return;
        }
        // The ends of the line count as white space, so a run at the very start can open and one
        // at the very end can close.
        const QChar before = pos_ > 0 ? s_[pos_ - 1] : QChar(u' ');
        const QChar after = pos_ + length < s_.size() ? s_[pos_ + length] : QChar(u' ');
        const bool leftFlanking = !isWhiteSpace(after) &&
                                  (!isPunctuation(after) || isWhiteSpace(before) || isPunctuation(before));
        const bool rightFlanking = !isWhiteSpace(before) &&
                                   (!isPunctuation(before) || isWhiteSpace(after) || isPunctuation(after));
        bool canOpen = leftFlanking;
        bool canClose = rightFlanking;
        // Underscores within a word must not style it: in "snake_case_name" both runs have letters
        // on each side, so neither can open or close, whereas "a*b*c" does emphasise the b.
        if (c == u'_') {
            canOpen = leftFlanking && (!rightFlanking || isPunctuation(before));
            canClose = rightFlanking && (!leftFlanking || isPunctuation(after));
        }
        const size_t node = addNode(Node{s_.mid(pos_, length)});
        delimiters_.push_back(Delimiter{node, c, int(length), int(length), canOpen, canClose});
        pos_ += length;
    }

    // Returns false when no address starts here, and the caller then keeps "<" as text. An invalid
    // address returns true with isFailed_ set, which ends the whole parse.
    bool autolink()
    {
        // The \G ties the match to pos_; without it the search could find an address further on
        // and skip the text before it.
        static const QRegularExpression uri(QStringLiteral(R"(\G<([A-Za-z][A-Za-z0-9+.\-]{1,31}:[^\x00-\x20<>]*)>)"));
        static const QRegularExpression email(
            QStringLiteral(R"(\G<([A-Za-z0-9.!#$%&'*+/=?^_`{|}~\-]+@[A-Za-z0-9](?:[A-Za-z0-9\-]{0,61}[A-Za-z0-9])?)"
                           R"((?:\.[A-Za-z0-9](?:[A-Za-z0-9\-]{0,61}[A-Za-z0-9])?)*)>)"));
        if (const auto match = uri.match(s_, pos_); match.hasMatch()) {
            const QString target = match.captured(1);
            if (!isValidDestination(target)) {
                isFailed_ = true;
                return true;
            }
            Node node{target};
            node.link = target;
            addNode(std::move(node));
            pos_ = match.capturedEnd(0);
            return true;
        }
        if (const auto match = email.match(s_, pos_); match.hasMatch()) {
            Node node{match.captured(1)};
            node.link = QStringLiteral("mailto:") + match.captured(1);
            addNode(std::move(node));
            pos_ = match.capturedEnd(0);
            return true;
        }
        return false;
    }

    void openBracket()
    {
        const size_t node = addNode(Node{QStringLiteral("[")});
        // The current delimiter count marks where the link's text begins, so closeBracket() can
        // settle the emphasis inside it alone.
        brackets_.push_back(Bracket{node, delimiters_.size()});
        ++pos_;
    }

    // Pairs "]" with the latest "[". Without a usable opener or a link tail, as in "[p. 4]", both
    // brackets remain text.
    void closeBracket()
    {
        ++pos_;
        if (brackets_.empty()) {
            pending_ += u']';
            return;
        }
        const Bracket opener = brackets_.back();
        if (!opener.isActive) {
            brackets_.pop_back();
            pending_ += u']';
            return;
        }
        const qsizetype after = pos_;
        const std::optional<QString> destination = linkTail();
        if (!destination) {
            // A failed linkTail() may have read far ahead; going back lets what follows "]" be
            // parsed in its own right.
            pos_ = after;
            brackets_.pop_back();
            pending_ += u']';
            return;
        }
        if (!isValidDestination(*destination)) {
            isFailed_ = true;
            return;
        }
        // The last piece of the link's text may still be pending and must be a node before the
        // loop below, or it would miss its link.
        flush();
        processEmphasis(opener.delimiterBottom);
        // The "[" node is emptied, not erased, because delimiters and brackets refer to nodes by
        // index.
        nodes_[opener.node].text.clear();
        for (size_t n = opener.node + 1; n < nodes_.size(); ++n)
            nodes_[n].link = *destination;
        brackets_.pop_back();
        // No link inside a link's text.
        for (Bracket& earlier : brackets_)
            earlier.isActive = false;
    }

    void skipSpaces()
    {
        while (pos_ < s_.size() && (s_[pos_] == u' ' || s_[pos_] == u'\t'))
            ++pos_;
    }

    // The destination of an inline link, "(destination "title")", right after its text's "]".
    std::optional<QString> linkTail()
    {
        if (pos_ >= s_.size() || s_[pos_] != u'(')
            return std::nullopt;
        ++pos_;
        skipSpaces();
        QString destination;
        if (pos_ < s_.size() && s_[pos_] == u'<') {
            ++pos_;
            while (pos_ < s_.size() && s_[pos_] != u'>') {
                if (s_[pos_] == u'<')
                    return std::nullopt;
                if (s_[pos_] == u'\\' && pos_ + 1 < s_.size() && isAsciiPunctuation(s_[pos_ + 1]))
                    ++pos_;
                destination += s_[pos_++];
            }
            if (pos_ >= s_.size())
                return std::nullopt;
            ++pos_;
        } else {
            // Balanced parentheses belong to a bare destination: "(a(b)c)" gives "a(b)c", as the
            // ")" met at depth 0 is the one that ends the link.
            int depth = 0;
            while (pos_ < s_.size()) {
                const QChar c = s_[pos_];
                if (c.isSpace() || c.category() == QChar::Other_Control)
                    break;
                if (c == u'\\' && pos_ + 1 < s_.size() && isAsciiPunctuation(s_[pos_ + 1])) {
                    destination += s_[pos_ + 1];
                    pos_ += 2;
                    continue;
                }
                if (c == u'(')
                    ++depth;
                if (c == u')') {
                    if (depth == 0)
                        break;
                    --depth;
                }
                destination += c;
                ++pos_;
            }
            if (depth != 0)
                return std::nullopt;
        }
        const qsizetype beforeSpaces = pos_;
        skipSpaces();
        // A title counts only after white space. It is checked for its closing mark and skipped;
        // the result does not carry it.
        if (pos_ < s_.size() && pos_ > beforeSpaces && (s_[pos_] == u'"' || s_[pos_] == u'\'' || s_[pos_] == u'(')) {
            const QChar close = s_[pos_] == u'(' ? QChar(u')') : s_[pos_];
            ++pos_;
            while (pos_ < s_.size() && s_[pos_] != close) {
                if (s_[pos_] == u'\\' && pos_ + 1 < s_.size())
                    ++pos_;
                ++pos_;
            }
            if (pos_ >= s_.size())
                return std::nullopt;
            ++pos_;
            skipSpaces();
        }
        if (pos_ >= s_.size() || s_[pos_] != u')')
            return std::nullopt;
        ++pos_;
        return destination;
    }

    // Strict mode refuses addresses that QUrl's tolerant mode would repair, such as one with a
    // stray percent sign.
    static bool isValidDestination(const QString& destination) { return QUrl(destination, QUrl::StrictMode).isValid(); }

    // Matches the delimiter runs after `bottom` into emphasis, innermost first (CommonMark's
    // "process emphasis"), and forgets them.
    void processEmphasis(size_t bottom)
    {
        // Where the search for an opener of a kind of closer may stop: below it none matched.
        std::map<std::pair<char16_t, int>, size_t> openersBottom;
        for (size_t i = bottom; i < delimiters_.size();) {
            Delimiter& closer = delimiters_[i];
            if (closer.isRemoved || !closer.canClose || closer.count == 0) {
                ++i;
                continue;
            }
            const std::pair<char16_t, int> kind{closer.character, closer.length % 3 + (closer.canOpen ? 3 : 0)};
            size_t floor = bottom;
            if (const auto found = openersBottom.find(kind); found != openersBottom.end())
                floor = std::max(floor, found->second);
            std::optional<size_t> match;
            // Counts down to take the nearest opener first; testing before the decrement keeps the
            // unsigned index from wrapping at 0.
            for (size_t j = i; j-- > floor;) {
                const Delimiter& opener = delimiters_[j];
                if (opener.isRemoved || opener.count == 0 || opener.character != closer.character || !opener.canOpen)
                    continue;
                // The rule of three: a run that can both open and close pairs with another only
                // when their lengths do not add up to a multiple of three (unless both are).
                if ((opener.canClose || closer.canOpen) && (opener.length + closer.length) % 3 == 0 &&
                    !(opener.length % 3 == 0 && closer.length % 3 == 0))
                    continue;
                match = j;
                break;
            }
            if (!match) {
                openersBottom[kind] = i;
                // A run that found no opener may still open for a later closer; one that cannot
                // open has no further use.
                if (!closer.canOpen)
                    closer.isRemoved = true;
                ++i;
                continue;
            }
            Delimiter& opener = delimiters_[*match];
            // Two characters from each side make strong, one makes emphasis. "***a***" takes 2,
            // leaving 1 on each side, and the next round takes 1, so the a gets both styles.
            const int use = closer.character == u'~' ? 2 : (opener.count >= 2 && closer.count >= 2 ? 2 : 1);
            for (size_t n = opener.node + 1; n < closer.node; ++n) {
                if (closer.character == u'~')
                    ++nodes_[n].strikethrough;
                else if (use == 2)
                    ++nodes_[n].strong;
                else
                    ++nodes_[n].emphasis;
            }
            opener.count -= use;
            // An opener gives up its characters at the inner end and a closer at its start, so
            // unused ones stay outside the styled text.
            nodes_[opener.node].text.chop(use);
            closer.count -= use;
            nodes_[closer.node].text.remove(0, use);
            // Runs caught between the pair may no longer match, which keeps styles from
            // overlapping: in "*a _b* c_" the underscores stay text.
            for (size_t k = *match + 1; k < i; ++k)
                delimiters_[k].isRemoved = true;
            if (opener.count == 0)
                opener.isRemoved = true;
            // A closer with characters left is tried again at the same index, against openers
            // further out.
            if (closer.count == 0) {
                closer.isRemoved = true;
                ++i;
            }
        }
        // Delimiters before `bottom` survive, so in "*[a](b)*" the outer pair can still enclose
        // the finished link.
        delimiters_.resize(bottom);
    }

    const QString& s_;
    qsizetype pos_ = 0;
    QString pending_;
    std::vector<Node> nodes_;
    std::vector<Delimiter> delimiters_;
    std::vector<Bracket> brackets_;
    bool isFailed_ = false;
};

}  // namespace

std::optional<std::vector<Run>> parseInline(const QString& line)
{
    const std::optional<std::vector<Node>> nodes = Parser(line).parse();
    if (!nodes)
        return std::nullopt;
    std::vector<Run> runs;
    for (const Node& node : *nodes) {
        // Used-up delimiters and the "[" of links leave empty nodes, which would otherwise
        // separate runs of equal style.
        if (node.text.isEmpty())
            continue;
        Run run{node.text, node.strong > 0, node.emphasis > 0, node.strikethrough > 0, node.isCode, node.link};
        if (!runs.empty()) {
            Run& last = runs.back();
            // Copying the last run's text makes the comparison cover the styles and link alone. In
            // "2 * 3" the unpaired "*" is a node of its own, and this joins all three nodes into
            // one run.
            Run bare = run;
            bare.text = last.text;
            if (bare == last) {
                last.text += run.text;
                continue;
            }
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

QString plainText(const std::vector<Run>& runs)
{
    QString text;
    for (const Run& run : runs)
        text += run.text;
    return text;
}

}  // namespace tolva::markdown
