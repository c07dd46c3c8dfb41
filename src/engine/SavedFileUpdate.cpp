/*
 * Reads a PDF that has a single cross-reference table and appends an incremental update to a copy
 * of its bytes. Reading starts at the end of the file: the last "startxref" leads to the table,
 * the table gives the object offsets, and the trailer gives the size, the root and the info.
 * Looking up an object seeks to its offset and returns views into the caller's bytes. An update
 * leaves the old bytes in front, so their offsets still hold, and chains its own table to the old
 * one. The free functions edit dictionaries as text, and they share one tokenizer, whose tokens
 * are positions in the text and not copies.
 */
#include "engine/SavedFileUpdate.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>

namespace tolva {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
           c == '/' || c == '%';
}

bool isRegular(char c)
{
    return !isSpace(c) && !isDelimiter(c);
}

// Positions are half-open and count from the start of the text that was tokenized, so a token
// means nothing without that text. A name's range includes its slash, and a string's its brackets.
struct Token {
    enum class Kind { integer, number, name, keyword, string, open, close };
    Kind kind;
    size_t begin, end;
};

// The tokens of `text` from `from` on, strings and comments skipped whole, up to the first of the
// keywords `stops` (not included; `stopAt` gets its place, `stopped` the keyword) or the end. False
// for a string left open.
bool tokenize(std::string_view text, size_t from, std::initializer_list<std::string_view> stops,
              std::vector<Token>& tokens, size_t* stopAt = nullptr, std::string_view* stopped = nullptr)
{
    size_t k = from;
    while (k < text.size()) {
        const char c = text[k];
        if (isSpace(c)) {
            ++k;
        } else if (c == '%') {
            while (k < text.size() && text[k] != '\n' && text[k] != '\r')
                ++k;
        } else if (c == '(') {
            const size_t begin = k++;
            int depth = 1;
            while (k < text.size() && depth > 0) {
                // A backslash takes the next character with it, so the escaped bracket in "(a\)b)"
                // does not close the string. Nested unescaped brackets are counted by depth. If a
                // backslash ends the text, k passes the end with depth still above zero, and the
                // string counts as open.
                if (text[k] == '\\')
                    ++k;
                else if (text[k] == '(')
                    ++depth;
                else if (text[k] == ')')
                    --depth;
                ++k;
            }
            if (depth > 0)
                return false;
            tokens.push_back({Token::Kind::string, begin, k});
        } else if (c == '<' && k + 1 < text.size() && text[k + 1] == '<') {
            // Doubled brackets are tested before single ones; otherwise "<<" would be read as a
            // hexadecimal string running to the next ">".
            tokens.push_back({Token::Kind::open, k, k + 2});
            k += 2;
        } else if (c == '>' && k + 1 < text.size() && text[k + 1] == '>') {
            tokens.push_back({Token::Kind::close, k, k + 2});
            k += 2;
        } else if (c == '<') {
            const size_t end = text.find('>', k);
            if (end == std::string_view::npos)
                return false;
            tokens.push_back({Token::Kind::string, k, end + 1});
            k = end + 1;
        } else if (c == '[' || c == '{') {
            tokens.push_back({Token::Kind::open, k, k + 1});
            ++k;
        } else if (c == ']' || c == '}' || c == ')' || c == '>') {
            tokens.push_back({Token::Kind::close, k, k + 1});
            ++k;
        } else {
            // A name's word starts after its slash, because the slash is a delimiter and would end
            // the scan at once. The token itself still begins at the slash.
            const size_t begin = c == '/' ? k + 1 : k;
            size_t end = begin;
            while (end < text.size() && isRegular(text[end]))
                ++end;
            const std::string_view word = text.substr(begin, end - begin);
            Token::Kind kind = Token::Kind::keyword;
            if (c == '/')
                kind = Token::Kind::name;
            else if (!word.empty() && std::all_of(word.begin(), word.end(), [](char d) { return std::isdigit(static_cast<unsigned char>(d)); }))
                kind = Token::Kind::integer;
            else if (!word.empty() && word.find_first_not_of("+-.0123456789") == std::string_view::npos)
                kind = Token::Kind::number;
            // Only bare words can stop the scan: the name /stream, or "endobj" inside a string or
            // comment, does not.
            if (kind == Token::Kind::keyword && std::find(stops.begin(), stops.end(), word) != stops.end()) {
                if (stopAt)
                    *stopAt = k;
                if (stopped)
                    *stopped = word;
                return true;
            }
            tokens.push_back({kind, k, std::max(end, k + 1)});
            k = std::max(end, k + 1);
        }
    }
    // Reaching the end without a stop keyword is still a success here, so callers that need the
    // keyword must check for npos.
    if (stopAt)
        *stopAt = std::string_view::npos;
    return true;
}

std::optional<unsigned long> integerOf(std::string_view text, const Token& token)
{
    // Signed and fractional numbers have another kind and give none. The cap of 12 digits lets the
    // table's ten-digit offsets through.
    if (token.kind != Token::Kind::integer || token.end - token.begin > 12)
        return std::nullopt;
    unsigned long value = 0;
    for (size_t k = token.begin; k < token.end; ++k)
        value = value * 10 + unsigned(text[k] - '0');
    return value;
}

// The value of `key` among the top-level entries of the dictionary that `tokens` hold: its tokens'
// range as [first, last). None when missing.
std::optional<std::pair<size_t, size_t>> entryOf(std::string_view text, const std::vector<Token>& tokens,
                                                 std::string_view key)
{
    // Depth 1 is the inside of the outer dictionary, so a /Length in a nested one is passed over.
    // In "<< /Root 1 0 R >>" the name is token 1 and the range is [2, 5); in "<< /Size 9 >>" it is
    // [2, 3).
    int depth = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Kind::open)
            ++depth;
        else if (t.kind == Token::Kind::close)
            --depth;
        else if (depth == 1 && t.kind == Token::Kind::name && text.substr(t.begin + 1, t.end - t.begin - 1) == key &&
                 i + 1 < tokens.size()) {
            // A reference is three tokens; anything else one (nested values are not asked for).
            if (i + 3 < tokens.size() && tokens[i + 1].kind == Token::Kind::integer &&
                tokens[i + 2].kind == Token::Kind::integer && tokens[i + 3].kind == Token::Kind::keyword &&
                text.substr(tokens[i + 3].begin, 1) == "R")
                return std::pair{i + 1, i + 4};
            // A nested value gives just its opening token. That is enough to test whether a key is
            // present, as read does for /Encrypt.
            return std::pair{i + 1, i + 2};
        }
    }
    return std::nullopt;
}

// Copies from the start of the first token to the end of the last, with the spacing between them
// as written. The range must hold at least one token, as those from entryOf do.
std::string textOf(std::string_view text, const std::vector<Token>& tokens, std::pair<size_t, size_t> range)
{
    return std::string(text.substr(tokens[range.first].begin, tokens[range.second - 1].end - tokens[range.first].begin));
}

}  // namespace

std::optional<SavedFile> SavedFile::read(std::span<const uint8_t> bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The last occurrence is taken, and its position also bounds the scans of the table and the
    // trailer below.
    const size_t startxref = text.rfind("startxref");
    if (startxref == std::string_view::npos)
        return std::nullopt;
    std::vector<Token> tail;
    // Skips the 9 letters of the keyword. The closing %%EOF reads as a comment and yields no
    // token.
    if (!tokenize(text, startxref + 9, {}, tail) || tail.empty())
        return std::nullopt;
    const std::optional<unsigned long> xref = integerOf(text, tail[0]);
    // The offset must lead to the word "xref". A cross-reference stream starts with an object
    // header there instead, so a file with one is refused.
    if (!xref || *xref >= text.size() || !text.substr(*xref).starts_with("xref"))
        return std::nullopt;

    SavedFile file;
    file.bytes_ = bytes;
    file.xref_ = *xref;
    // The table: subsections of "first count" and their entries "offset generation n|f".
    std::vector<Token> table;
    size_t trailerAt = 0;
    // The text is cut only at its end, so token positions are also positions in the whole file and
    // can be used with `text` below.
    if (!tokenize(text.substr(0, startxref), *xref + 4, {"trailer"}, table, &trailerAt) ||
        trailerAt == std::string_view::npos)
        return std::nullopt;
    // A subsection takes 2 + 3 * count tokens: for "0 3" at i = 0 the entries are tokens 2 to 10,
    // and the next subsection starts at 11.
    for (size_t i = 0; i + 1 < table.size();) {
        const auto first = integerOf(text, table[i]), count = integerOf(text, table[i + 1]);
        if (!first || !count || i + 2 + 3 * *count > table.size())
            return std::nullopt;
        for (unsigned long e = 0; e < *count; ++e) {
            const Token& kind = table[i + 2 + 3 * e + 2];
            const auto offset = integerOf(text, table[i + 2 + 3 * e]);
            const auto generation = integerOf(text, table[i + 2 + 3 * e + 1]);
            if (!offset || !generation)
                return std::nullopt;
            if (text.substr(kind.begin, kind.end - kind.begin) == "n") {
                // One object in use with another generation refuses the whole file, since object()
                // expects generation 0 and withUpdate writes it. Free entries may have any
                // generation and are not recorded.
                if (*generation != 0 || *offset >= text.size())
                    return std::nullopt;
                file.offsets_[unsigned(*first + e)] = *offset;
            }
        }
        i += 2 + 3 * size_t(*count);
    }
    std::vector<Token> trailer;
    if (!tokenize(text.substr(0, startxref), trailerAt + 7, {}, trailer))
        return std::nullopt;
    const auto size = entryOf(text, trailer, "Size");
    const auto root = entryOf(text, trailer, "Root");
    const auto info = entryOf(text, trailer, "Info");
    // /Prev and /XRefStm point to further tables, whose objects would be absent from offsets_. As
    // withUpdate writes a /Prev, its output cannot be read here again.
    if (!size || !root || entryOf(text, trailer, "Encrypt") || entryOf(text, trailer, "Prev") ||
        entryOf(text, trailer, "XRefStm"))
        return std::nullopt;
    const auto sizeValue = integerOf(text, trailer[size->first]);
    if (!sizeValue || *sizeValue == 0 || *sizeValue > 100'000'000)
        return std::nullopt;
    file.size_ = unsigned(*sizeValue);
    // Kept as text, such as "1 0 R", because withUpdate copies it into the new trailer unchanged.
    // An empty info_ means there was none, and the key is then left out.
    file.root_ = textOf(text, trailer, *root);
    if (info)
        file.info_ = textOf(text, trailer, *info);
    return file;
}

std::vector<unsigned int> SavedFile::objectNumbers() const
{
    std::vector<unsigned int> numbers;
    for (const auto& entry : offsets_)
        numbers.push_back(entry.first);
    return numbers;
}

// Checks the object's header, tokenizes its value up to "stream" or "endobj", and for a stream
// then works out where the data ends. The views returned point into bytes_, so they last only as
// long as the caller's bytes.
std::optional<SavedFile::Object> SavedFile::object(unsigned int number) const
{
    const auto found = offsets_.find(number);
    if (found == offsets_.end())
        return std::nullopt;
    const std::string_view text(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
    std::vector<Token> head;
    // "N 0 obj"
    size_t k = found->second;
    // Comparing all three words catches an offset that leads to some other object. A word ends at
    // a delimiter too, so "7 0 obj<<" is read correctly and k is left at the "<<".
    for (int i = 0; i < 3; ++i) {
        while (k < text.size() && isSpace(text[k]))
            ++k;
        const size_t begin = k;
        while (k < text.size() && isRegular(text[k]))
            ++k;
        const std::string_view word = text.substr(begin, k - begin);
        if ((i == 0 && word != std::to_string(number)) || (i == 1 && word != "0") || (i == 2 && word != "obj"))
            return std::nullopt;
    }
    std::vector<Token> value;
    size_t stopAt = 0;
    std::string_view stopped;
    if (!tokenize(text, k, {"stream", "endobj"}, value, &stopAt, &stopped) || stopAt == std::string_view::npos ||
        value.empty())
        return std::nullopt;
    // Runs from the first token to the last, so white space and comments around the value are left
    // out.
    const std::string_view written = text.substr(value.front().begin, value.back().end - value.front().begin);
    if (stopped == "endobj")
        return Object{written, std::nullopt};
    // A stream: the data after the keyword and its line end, as long as /Length says when that ends
    // at "endstream", else up to the first "endstream" less the line end before it.
    size_t dataAt = stopAt + 6;
    // The pair is tested first; otherwise only the "\r" would be skipped and the "\n" would count
    // as data.
    if (text.substr(dataAt, 2) == "\r\n")
        dataAt += 2;
    else if (dataAt < text.size() && (text[dataAt] == '\n' || text[dataAt] == '\r'))
        ++dataAt;
    std::optional<unsigned long> length;
    if (const auto entry = entryOf(text, value, "Length")) {
        // One token is the length itself. Otherwise the value is a reference, and its first token
        // is the number of the object that holds the length, which must be a lone integer.
        if (entry->second == entry->first + 1) {
            length = integerOf(text, value[entry->first]);
        } else if (const auto target = integerOf(text, value[entry->first]); target && *target != number) {
            if (const auto lengthObject = object(unsigned(*target)); lengthObject && !lengthObject->stream) {
                std::vector<Token> lengthTokens;
                if (tokenize(lengthObject->value, 0, {}, lengthTokens) && lengthTokens.size() == 1)
                    length = integerOf(lengthObject->value, lengthTokens[0]);
            }
        }
    }
    // Comparing with the bytes left avoids a sum that could overflow; dataAt is at most the text's
    // size. The length is used only if "endstream" follows the data, white space aside, and a
    // wrong one falls through to the search below.
    if (length && *length <= text.size() - dataAt) {
        size_t after = dataAt + *length;
        while (after < text.size() && isSpace(text[after]))
            ++after;
        if (text.substr(after).starts_with("endstream"))
            return Object{written, text.substr(dataAt, *length)};
    }
    const size_t endstream = text.find("endstream", dataAt);
    if (endstream == std::string_view::npos)
        return std::nullopt;
    size_t dataEnd = endstream;
    // Takes off one line end, "\n", "\r" or "\r\n", and does not go back past dataAt, so empty
    // data stays empty.
    if (dataEnd > dataAt && text[dataEnd - 1] == '\n')
        --dataEnd;
    if (dataEnd > dataAt && text[dataEnd - 1] == '\r')
        --dataEnd;
    return Object{written, text.substr(dataAt, dataEnd - dataAt)};
}

std::vector<uint8_t> SavedFile::withUpdate(const std::map<unsigned int, std::string>& bodies) const
{
    std::vector<uint8_t> out(bytes_.begin(), bytes_.end());
    const auto append = [&out](std::string_view text) { out.insert(out.end(), text.begin(), text.end()); };
    if (!out.empty() && out.back() != '\n')
        append("\n");
    std::vector<std::pair<unsigned int, size_t>> offsets;
    unsigned int size = size_;
    for (const auto& [number, body] : bodies) {
        // The offset is noted before the object is appended, as the table must point at the first
        // digit of its header.
        offsets.emplace_back(number, out.size());
        append(std::to_string(number) + " 0 obj\n");
        append(body);
        append("\nendobj\n");
        // /Size is one more than the highest number: with a size of 10, writing object 12 raises
        // it to 13, while replacing object 4 leaves it at 10.
        size = std::max(size, number + 1);
    }
    const size_t xref = out.size();
    // Object 0 heads the list of free objects. An entry is exactly 20 bytes, line end included,
    // since readers find entries by multiplication.
    append("xref\n0 1\n0000000000 65535 f\r\n");
    for (const auto& [number, offset] : offsets) {
        char entry[64];
        // Each object gets a subsection of its own, so the numbers need not be consecutive.
        std::snprintf(entry, sizeof entry, "%u 1\n%010zu 00000 n\r\n", number, offset);
        append(entry);
    }
    // Through /Prev a reader finds the objects this update does not contain, while those it
    // rewrites are taken from the new table.
    append("trailer\n<< /Size " + std::to_string(size) + " /Root " + root_ + (info_.empty() ? "" : " /Info " + info_) +
           " /Prev " + std::to_string(xref_) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
    return out;
}

// The line end before "endstream" is not part of the data. The dictionary's /Length must therefore
// equal data.size(); it is not set here, but withLength can do that beforehand.
std::string streamBody(const std::string& dictionary, std::string_view data)
{
    std::string body = dictionary + "\nstream\n";
    body.append(data);
    body += "\nendstream";
    return body;
}

// The key is given without its slash: "SMask" in "<< /Width 8 /SMask 5 0 R >>" gives "5 0 R".
std::optional<std::string> entryText(std::string_view dictionary, std::string_view key)
{
    std::vector<Token> tokens;
    if (!tokenize(dictionary, 0, {}, tokens) || tokens.empty() || tokens.front().kind != Token::Kind::open)
        return std::nullopt;
    const auto entry = entryOf(dictionary, tokens, key);
    if (!entry)
        return std::nullopt;
    return textOf(dictionary, tokens, *entry);
}

std::optional<std::string> withLength(std::string_view dictionary, size_t length)
{
    std::vector<Token> tokens;
    if (!tokenize(dictionary, 0, {}, tokens) || tokens.size() < 2 || tokens.front().kind != Token::Kind::open ||
        tokens.back().kind != Token::Kind::close || dictionary.substr(tokens.front().begin, 2) != "<<")
        return std::nullopt;
    std::string out;
    size_t end = tokens.back().begin;
    if (const auto entry = entryOf(dictionary, tokens, "Length")) {
        // The key is the token just before its value, and the copy resumes after the value's last
        // token, so an indirect length goes with all three of its tokens. The new entry is added
        // at the end: "<< /Length 5 /W 2 >>" with 9 keeps /W 2 and then gets /Length 9.
        out.append(dictionary.substr(0, tokens[entry->first - 1].begin));
        out.append(dictionary.substr(tokens[entry->second - 1].end, end - tokens[entry->second - 1].end));
    } else {
        out.append(dictionary.substr(0, end));
    }
    out += " /Length " + std::to_string(length) + " >>";
    return out;
}

// Looks for "R" after two integers and copies the text between the matches unchanged. With 4
// mapped to 9, "[3 0 R 4 0 R]" becomes "[3 0 R 9 0 R]". The map is applied once and not followed
// further, and "(4 0 R)" is a string token, so it stays.
std::optional<std::string> withReferencesTurned(std::string_view value, const std::map<unsigned int, unsigned int>& to)
{
    std::vector<Token> tokens;
    if (!tokenize(value, 0, {}, tokens))
        return std::nullopt;
    std::string out;
    size_t copied = 0;
    for (size_t i = 2; i < tokens.size(); ++i) {
        const Token& r = tokens[i];
        if (r.kind != Token::Kind::keyword || value.substr(r.begin, r.end - r.begin) != "R" ||
            tokens[i - 1].kind != Token::Kind::integer || tokens[i - 2].kind != Token::Kind::integer)
            continue;
        const auto number = integerOf(value, tokens[i - 2]);
        const auto found = number ? to.find(unsigned(*number)) : to.end();
        if (found == to.end())
            continue;
        out.append(value.substr(copied, tokens[i - 2].begin - copied));
        out += std::to_string(found->second) + " 0 R";
        copied = r.end;
    }
    // A replacement sets `copied` to the end of an "R", which is above zero, so zero means that
    // nothing was turned.
    if (copied == 0)
        return std::nullopt;
    out.append(value.substr(copied));
    return out;
}

}  // namespace tolva
