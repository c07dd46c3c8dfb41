#include "engine/FontResolver.h"

#include <algorithm>

#include "engine/TextObject.h"
#include "engine/Unicode.h"
#include "engine/Utf.h"

namespace tolva::FontResolver {
namespace {

// Only A to Z change. The bytes of a multi-byte UTF-8 character are all above 0x7F and pass
// through intact, whatever the locale.
std::string asciiLowercased(std::string s)
{
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

bool contains(std::string_view haystack, std::string_view needle)
{
    return haystack.find(needle) != std::string_view::npos;
}

// The characters of `text` that must have glyphs: all but whitespace.
std::u32string visibleCharacters(std::string_view text)
{
    std::u32string out = utf32FromUtf8(text);
    std::erase_if(out, [](char32_t c) { return Unicode::isWhiteSpace(c); });
    return out;
}

}  // namespace

const std::map<std::string, std::string>& substitutes()
{
    // Office and TeX fonts that are rarely installed, each with the installed font that has its
    // metrics (Carlito for Calibri, Caladea for Cambria) or its look. Thread-safe on first use.
    static const std::map<std::string, std::string> table = {
        {"Calibri", "Carlito"},
        {"Calibri-Bold", "Carlito-Bold"},
        {"Calibri-Italic", "Carlito-Italic"},
        {"Calibri-BoldItalic", "Carlito-BoldItalic"},
        {"Calibri-Light", "Carlito"},
        {"Cambria", "Caladea-Regular"},
        {"Cambria-Bold", "Caladea-Bold"},
        {"Cambria-Italic", "Caladea-Italic"},
        {"Cambria-BoldItalic", "Caladea-BoldItalic"},
        {"Aptos", "LiberationSans"},
        {"Aptos-Bold", "LiberationSans-Bold"},
        {"SegoeUI", "LiberationSans"},
        {"SegoeUI-Bold", "LiberationSans-Bold"},
        {"ArialMT", "LiberationSans"},
        {"Arial-BoldMT", "LiberationSans-Bold"},
        {"TimesNewRomanPSMT", "LiberationSerif"},
        {"TimesNewRomanPS-BoldMT", "LiberationSerif-Bold"},
        {"Times-Roman", "LiberationSerif"},
        {"Times-Bold", "LiberationSerif-Bold"},
        {"Times-Italic", "LiberationSerif-Italic"},
        {"Courier", "LiberationMono"},
        {"CourierNewPSMT", "LiberationMono"},
        {"CMR10", "LiberationSerif"},
        {"CMBX10", "LiberationSerif-Bold"},
        {"CMTI10", "LiberationSerif-Italic"},
        {"LMRoman10-Regular", "LiberationSerif"},
        {"LMRoman10-Bold", "LiberationSerif-Bold"},
    };
    return table;
}

bool covers(const Font& font, std::string_view text, FontService& service)
{
    const std::u32string visible = visibleCharacters(text);
    // Empty or blank text is covered by any font, and the service is not asked.
    return visible.empty() || service.hasGlyphs(font, visible);
}

std::optional<Font> font(const TextStyle& style, std::string_view text, FontService& service)
{
    const double size = std::max(style.size, 1.0);
    const std::string clean = TextObject::removingSubsetPrefix(style.fontName);

    // The font's own name, its stand-in, and the name with commas made dashes ("Arial,Bold").
    std::vector<std::string> candidates{clean};
    if (auto it = substitutes().find(clean); it != substitutes().end())
        candidates.push_back(it->second);
    std::string dashed = clean;
    std::replace(dashed.begin(), dashed.end(), ',', '-');
    candidates.push_back(dashed);
    for (const std::string& name : candidates) {
        if (name.empty())
            continue;
        if (auto f = service.font(name, size); f && covers(*f, text, service))
            return f;
    }

    // A family by keywords in the family and font names.
    const std::string key = asciiLowercased(style.familyName + clean);
    std::string_view base = kSansBase;
    std::string_view generic = "sans-serif";
    // The first match wins, so monospaced keywords beat serif ones. "serif" counts only without
    // "sans": a key of "opensansserif" holds both and stays with the sans base, while
    // "dejavuserif" takes the serif one.
    if (contains(key, "mono") || contains(key, "courier") || contains(key, "menlo") || contains(key, "consol")) {
        base = kMonospacedBase;
        generic = "monospace";
    } else if (contains(key, "times") || (contains(key, "serif") && !contains(key, "sans")) ||
               contains(key, "georgia") || contains(key, "garamond") || contains(key, "roman") ||
               contains(key, "minion") || contains(key, "palatino")) {
        base = kSerifBase;
        generic = "serif";
    }
    std::optional<Font> chosen = service.font(base, size);
    if (!chosen)
        chosen = service.preferred(generic, size);
    if (!chosen)
        return std::nullopt;

    // Traits from the weight and the font name only; the family name does not count.
    const bool bold = style.isBold();
    const bool italic = style.isItalic || Unicode::containsAsciiCaseInsensitive(clean, "italic") ||
                        Unicode::containsAsciiCaseInsensitive(clean, "oblique");
    if (bold || italic) {
        // Without a styled face in the family the plain one stays: the family matters more here
        // than the trait.
        if (auto styled = service.withTraits(*chosen, bold, italic))
            chosen = styled;
    }
    if (covers(*chosen, text, service))
        return chosen;
    // The result may still lack some characters; when no other face adds any, the chosen font
    // itself comes back.
    return service.fallback(*chosen, visibleCharacters(text));
}

std::optional<std::vector<uint8_t>> sfntData(const Font& font)
{
    // The face is opened by the file and index in the font value, so a font found by another
    // service instance works here too.
    auto tables = FontService::shared().tables(font);
    if (!tables)
        return std::nullopt;
    return assembleSfnt(std::move(*tables));
}

}  // namespace tolva::FontResolver
