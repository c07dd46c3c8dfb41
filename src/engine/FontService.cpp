/*
 * Catalogues the installed scalable fonts through fontconfig and answers questions about their
 * faces, glyphs, tables and outlines through FreeType. Construction lists the faces, sorts them
 * and then indexes them by name and by file and face number; the indexes hold positions, so the
 * entries must keep their order afterwards. Lookups return plain Font values at the asked size.
 * Public methods lock mutex_ before they touch this state, since even a query may open a face or
 * record a file check, and the helpers inside Impl rely on that lock.
 */
#include "engine/FontService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

namespace tolva {
namespace {

// An empty result means a missing property as well as the end of its list of values, which is how
// the family loop below knows when to stop. The string belongs to the pattern, so it is copied
// out.
std::string stringOf(FcPattern* p, const char* object, int n = 0)
{
    FcChar8* s = nullptr;
    if (FcPatternGetString(p, object, n, &s) != FcResultMatch || !s)
        return {};
    return reinterpret_cast<const char*>(s);
}

// The fallback also stands in for a value of another type, not just for a missing one.
int intOf(FcPattern* p, const char* object, int fallback)
{
    int v = 0;
    return FcPatternGetInteger(p, object, 0, &v) == FcResultMatch ? v : fallback;
}

// Whether a file starts like an sfnt font or a collection of them.
bool looksLikeSfnt(const std::string& path)
{
    // fontconfig's format name tells the kind of outlines, not the container they come in, so the
    // first bytes of the file decide. A file that cannot be opened or has fewer than four bytes
    // does not count.
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    unsigned char m[4] = {};
    const size_t n = std::fread(m, 1, 4, f);
    std::fclose(f);
    if (n != 4)
        return false;
    // The bytes are joined most significant first, as sfnt files store numbers: 00 01 00 00
    // becomes 0x00010000.
    const uint32_t tag = (uint32_t(m[0]) << 24) | (uint32_t(m[1]) << 16) | (uint32_t(m[2]) << 8) | m[3];
    return tag == 0x00010000u || tag == sfntTag("true") || tag == sfntTag("OTTO") || tag == sfntTag("ttcf");
}

}  // namespace

struct FontService::Impl {
    // One face fontconfig lists.
    struct Entry {
        Font font;                      // at size 12
        std::vector<std::string> families;
        // An Entry has no destructor, so the moves made by sorting just pass the pointer along,
        // and ~Impl drops the reference once. An Entry copied elsewhere would hold no reference of
        // its own.
        FcCharSet* charset = nullptr;   // owned
        std::optional<bool> isSfnt;     // checked on first use
    };

    FcConfig* config = nullptr;
    FT_Library library = nullptr;
    std::vector<Entry> entries;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::vector<size_t>, std::less<>> byPostScriptName;
    std::map<std::pair<std::string, int>, size_t> byFace;
    // Failures are kept as null, so a file that cannot be opened is not tried again at each
    // question.
    std::map<std::pair<std::string, int>, FT_Face> faces;

    // Takes over the configuration. With a null one the catalogue stays empty, and name lookups
    // then find nothing instead of failing.
    explicit Impl(FcConfig* loaded)
    {
        config = loaded;
        if (FT_Init_FreeType(&library) != 0)
            library = nullptr;
        if (config)
            loadCatalogue();
    }

    ~Impl()
    {
        // Faces go before the library: FT_Done_FreeType would free them itself, and closing them
        // afterwards would touch freed memory.
        for (auto& [key, face] : faces) {
            if (face)
                FT_Done_Face(face);
        }
        if (library)
            FT_Done_FreeType(library);
        for (Entry& e : entries) {
            if (e.charset)
                FcCharSetDestroy(e.charset);
        }
        if (config)
            FcConfigDestroy(config);
    }

    void loadCatalogue()
    {
        FcPattern* all = FcPatternCreate();
        // The listed patterns carry only the properties named here. One that is read below but
        // missing from this list would come back empty or as its fallback.
        FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_POSTSCRIPT_NAME, FC_FAMILY, FC_STYLE,
                                                FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_FONTFORMAT, FC_SCALABLE,
                                                FC_CHARSET, nullptr);
        FcFontSet* set = FcFontList(config, all, objects);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(all);
        if (!set)
            return;
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* p = set->fonts[i];
            FcBool scalable = FcFalse;
            if (FcPatternGetBool(p, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable)
                continue;
            // TrueType and OpenType (CFF) faces; Type 1, bitmap and other formats cannot be embedded
            // as sfnt files.
            const std::string format = stringOf(p, FC_FONTFORMAT);
            if (format != "TrueType" && format != "CFF")
                continue;
            const int index = intOf(p, FC_INDEX, 0);
            // A named instance of a variable font would embed as its default instance: not the look asked for.
            if (index < 0 || (index >> 16) != 0)
                continue;
            Entry e;
            e.font.postScriptName = stringOf(p, FC_POSTSCRIPT_NAME);
            e.font.file = stringOf(p, FC_FILE);
            // The name is the lookup key and the file is what FreeType opens, so an entry without
            // either could not be used.
            if (e.font.postScriptName.empty() || e.font.file.empty())
                continue;
            for (int n = 0;; ++n) {
                std::string family = stringOf(p, FC_FAMILY, n);
                if (family.empty())
                    break;
                e.families.push_back(std::move(family));
            }
            e.font.familyName = e.families.empty() ? std::string() : e.families.front();
            e.font.styleName = stringOf(p, FC_STYLE);
            e.font.faceIndex = index;
            e.font.size = 12;
            e.font.weight = intOf(p, FC_WEIGHT, FC_WEIGHT_REGULAR);
            e.font.slant = intOf(p, FC_SLANT, FC_SLANT_ROMAN);
            e.font.width = intOf(p, FC_WIDTH, FC_WIDTH_NORMAL);
            e.font.hasTrueTypeOutlines = format == "TrueType";
            FcCharSet* cs = nullptr;
            // The copy takes a reference of its own; the one in the pattern goes when the set is
            // destroyed below.
            if (FcPatternGetCharSet(p, FC_CHARSET, 0, &cs) == FcResultMatch && cs)
                e.charset = FcCharSetCopy(cs);
            entries.push_back(std::move(e));
        }
        FcFontSetDestroy(set);

        // A stable order, whatever order the configuration lists its folders in.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return std::tie(a.font.file, a.font.faceIndex) < std::tie(b.font.file, b.font.faceIndex);
        });
        // Positions are recorded only now that the order is final. If a file and face number are
        // listed twice, byFace keeps the first.
        for (size_t i = 0; i < entries.size(); ++i) {
            byPostScriptName[entries[i].font.postScriptName].push_back(i);
            byFace.emplace(std::make_pair(entries[i].font.file, entries[i].font.faceIndex), i);
        }
        // glyf outlines first under one name; the catalogue order after that.
        for (auto& [name, list] : byPostScriptName) {
            // If entries 3 (CFF), 7 and 9 (both glyf) share a name, the list becomes 7, 9, 3.
            std::sort(list.begin(), list.end(), [this](size_t a, size_t b) {
                const bool glyfA = entries[a].font.hasTrueTypeOutlines;
                const bool glyfB = entries[b].font.hasTrueTypeOutlines;
                return glyfA != glyfB ? glyfA : a < b;
            });
        }
    }

    // The file is opened at the first question and the answer kept, so loading the catalogue does
    // not have to open the font files for this check.
    bool usable(Entry& e)
    {
        if (!e.isSfnt)
            e.isSfnt = looksLikeSfnt(e.font.file);
        return *e.isSfnt;
    }

    Entry* entryFor(const Font& font)
    {
        auto it = byFace.find({font.file, font.faceIndex});
        return it == byFace.end() ? nullptr : &entries[it->second];
    }

    // Opens the face on first use and keeps it in the map, which owns it. Callers must not close
    // it, and a size set on it stays until the next one is set.
    FT_Face face(const Font& font)
    {
        const auto key = std::make_pair(font.file, font.faceIndex);
        if (auto it = faces.find(key); it != faces.end())
            return it->second;
        FT_Face f = nullptr;
        if (!library || FT_New_Face(library, font.file.c_str(), font.faceIndex, &f) != 0)
            f = nullptr;
        if (f && FT_Select_Charmap(f, FT_ENCODING_UNICODE) != 0) {
            // No Unicode map: the face can show no character by code point.
            f->charmap = nullptr;
        }
        faces.emplace(key, f);
        return f;
    }

    bool hasGlyph(const Font& font, char32_t c)
    {
        FT_Face f = face(font);
        // Index 0 is the font's missing-glyph shape, so it counts as having no glyph.
        return f && f->charmap && FT_Get_Char_Index(f, c) != 0;
    }

    // The configuration's ranking for a pattern, as catalogue entries that can be used.
    std::vector<size_t> ranked(FcPattern* pattern)
    {
        std::vector<size_t> out;
        if (!config)
            return out;
        // FcFontSort expects a pattern that has been through both substitutions. They alter the
        // caller's pattern, which the caller still destroys.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // FcFalse turns trimming off, so faces that add no new characters to those ranked before
        // them stay in the list.
        FcFontSet* set = FcFontSort(config, pattern, FcFalse, nullptr, &result);
        if (!set)
            return out;
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* p = set->fonts[i];
            // Faces the catalogue left out, such as Type 1 fonts or named instances, are not in
            // byFace and drop out here. A face ranked twice keeps its better place.
            auto it = byFace.find({stringOf(p, FC_FILE), intOf(p, FC_INDEX, 0)});
            if (it != byFace.end() && usable(entries[it->second]) &&
                std::find(out.begin(), out.end(), it->second) == out.end())
                out.push_back(it->second);
        }
        FcFontSetDestroy(set);
        return out;
    }
};

FontService& FontService::shared()
{
    // Never destroyed: fonts may be asked for from any thread until the very end of the process.
    static FontService* service = new FontService();
    return *service;
}

// Impl takes over the returned configuration and destroys it.
FontService::FontService() : impl_(std::make_unique<Impl>(FcInitLoadConfigAndFonts())) {}

FontService::FontService(const std::string& configFile)
{
    FcConfig* config = FcConfigCreate();
    // If parsing or building the font list fails, the half-loaded configuration is destroyed and
    // Impl gets null, which means an empty catalogue, not an exception.
    if (config &&
        (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(configFile.c_str()), FcTrue) ||
         !FcConfigBuildFonts(config))) {
        FcConfigDestroy(config);
        config = nullptr;
    }
    impl_ = std::make_unique<Impl>(config);
}

// Defined here because deleting Impl through its unique_ptr needs the complete type.
FontService::~FontService() = default;

std::optional<Font> FontService::font(std::string_view postScriptName, double size)
{
    std::lock_guard lock(mutex_);
    auto it = impl_->byPostScriptName.find(postScriptName);
    if (it == impl_->byPostScriptName.end())
        return std::nullopt;
    // The list has glyf faces first, so a CFF face of the same name is returned only if no usable
    // glyf one exists.
    for (size_t i : it->second) {
        Impl::Entry& e = impl_->entries[i];
        if (impl_->usable(e))
            return e.font.withSize(size);
    }
    return std::nullopt;
}

std::optional<Font> FontService::withTraits(const Font& font, bool bold, bool italic)
{
    // Traits are added, not taken away: false for bold leaves a bold font bold.
    const bool wantBold = bold || font.isBold();
    const bool wantItalic = italic || font.isItalic();
    if (wantBold == font.isBold() && wantItalic == font.isItalic())
        return font;
    // A font that is bold already keeps its own weight as the target, so adding italic to a
    // semibold looks for a semibold italic first.
    const int targetWeight = wantBold && !font.isBold() ? FC_WEIGHT_BOLD : font.weight;

    std::lock_guard lock(mutex_);
    const Impl::Entry* best = nullptr;
    // Lower is better, compared from left to right. For a regular font made bold the target is
    // 200: a face of weight 200 scores 0, one of 210 scores 10 and one of 180 scores 20.
    auto score = [&](const Impl::Entry& e) {
        // Nearest weight, then a true italic before an oblique, then glyf outlines.
        return std::make_tuple(std::abs(e.font.weight - targetWeight),
                               wantItalic ? std::abs(e.font.slant - FC_SLANT_ITALIC) : 0,
                               e.font.hasTrueTypeOutlines ? 0 : 1);
    };
    for (Impl::Entry& e : impl_->entries) {
        if (e.font.familyName != font.familyName || e.font.width != font.width)
            continue;
        // The cheap comparisons stand before usable, which may have to open the file.
        if (e.font.isBold() != wantBold || e.font.isItalic() != wantItalic || !impl_->usable(e))
            continue;
        // On equal scores the earlier catalogue entry stays, so the choice is the same from run to
        // run.
        if (!best || score(e) < score(*best))
            best = &e;
    }
    if (!best)
        return std::nullopt;
    return best->font.withSize(font.size);
}

std::optional<Font> FontService::preferred(std::string_view family, double size)
{
    std::lock_guard lock(mutex_);
    FcPattern* pattern = FcPatternCreate();
    // A string_view need not end in a null character, which fontconfig requires, hence the string.
    const std::string name(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    const std::vector<size_t> order = impl_->ranked(pattern);
    FcPatternDestroy(pattern);
    if (order.empty())
        return std::nullopt;
    return impl_->entries[order.front()].font.withSize(size);
}

Font FontService::fallback(const Font& font, std::u32string_view text)
{
    if (text.empty())
        return font;
    std::lock_guard lock(mutex_);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.familyName.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, font.weight);
    FcPatternAddInteger(pattern, FC_SLANT, font.slant);
    FcPatternAddInteger(pattern, FC_WIDTH, font.width);
    // The characters rank the candidates too: fontconfig prefers faces that have them all.
    FcCharSet* wanted = FcCharSetCreate();
    for (char32_t c : text)
        FcCharSetAddChar(wanted, c);
    // The pattern holds its own reference to the set, so both are destroyed separately once the
    // ranking is done.
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    const std::vector<size_t> order = impl_->ranked(pattern);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(wanted);

    // Without a face that has them all, the one that adds most of what the font lacks (then has
    // most in all) is the most useful stand-in.
    std::vector<bool> lacking;
    // Worked out once per character, not again for each candidate face.
    lacking.reserve(text.size());
    for (char32_t c : text)
        lacking.push_back(!impl_->hasGlyph(font, c));
    const Impl::Entry* best = nullptr;
    std::pair<size_t, size_t> bestScore{0, 0};
    for (size_t i : order) {
        const Impl::Entry& e = impl_->entries[i];
        // First the characters gained over the font, then all that the face has. For a text of
        // four whose last two are lacking, a face with characters 1, 2 and 3 scores (1, 3) and one
        // with 3 and 4 scores (2, 2); the second wins.
        std::pair<size_t, size_t> score{0, 0};
        for (size_t k = 0; k < text.size(); ++k) {
            const char32_t c = text[k];
            // fontconfig's character set rules a face out cheaply; FreeType has the last word.
            if ((!e.charset || FcCharSetHasChar(e.charset, c)) && impl_->hasGlyph(e.font, c)) {
                score.first += lacking[k] ? 1 : 0;
                ++score.second;
            }
        }
        // The candidates come in ranking order, so the first complete face is also the best ranked
        // one and ends the search.
        if (score.second == text.size())
            return e.font.withSize(font.size);
        // A face that adds nothing the font lacks is passed over, however many characters it has.
        // Equal scores leave the better ranked face in place.
        if (score.first > 0 && score > bestScore) {
            best = &e;
            bestScore = score;
        }
    }
    return best ? best->font.withSize(font.size) : font;
}

bool FontService::hasGlyph(const Font& font, char32_t character)
{
    std::lock_guard lock(mutex_);
    return impl_->hasGlyph(font, character);
}

bool FontService::hasGlyphs(const Font& font, std::u32string_view text)
{
    std::lock_guard lock(mutex_);
    // One lock covers the whole text, so the Impl helper is called here and not the public
    // hasGlyph, which locks mutex_ itself. Empty text gives true.
    return std::all_of(text.begin(), text.end(), [&](char32_t c) { return impl_->hasGlyph(font, c); });
}

std::optional<std::vector<SfntTable>> FontService::tables(const Font& font)
{
    std::lock_guard lock(mutex_);
    FT_Face f = impl_->face(font);
    if (!f || !FT_IS_SFNT(f))
        return std::nullopt;
    FT_ULong count = 0;
    // With a null tag pointer FreeType reports the number of tables instead of describing one.
    if (FT_Sfnt_Table_Info(f, 0, nullptr, &count) != 0)
        return std::nullopt;
    std::vector<SfntTable> out;
    out.reserve(count);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_ULong tag = 0;
        FT_ULong length = 0;
        if (FT_Sfnt_Table_Info(f, i, &tag, &length) != 0)
            continue;
        SfntTable table;
        table.tag = static_cast<uint32_t>(tag);
        table.data.resize(length);
        // Goes in as the size of the buffer; the data is then fitted to the length the call leaves
        // in it.
        FT_ULong read = length;
        if (FT_Load_Sfnt_Table(f, tag, 0, length ? table.data.data() : nullptr, &read) != 0)
            continue;  // a table FreeType cannot give is left out
        table.data.resize(read);
        out.push_back(std::move(table));
    }
    return out;
}

std::optional<FontService::GlyphOutline> FontService::glyphOutline(const Font& font, char32_t character, double size)
{
    std::lock_guard lock(mutex_);
    FT_Face f = impl_->face(font);
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!f || !FT_IS_SCALABLE(f) || !(size > 0) || size > 10000)
        return std::nullopt;
    // FreeType takes sizes in 64ths of a point, so 12 becomes 768. At 72 dpi a pixel equals a
    // point, and dividing the results by 64 gives points. The width of 0 means the same as the
    // height.
    FT_Set_Char_Size(f, 0, FT_F26Dot6(std::lround(size * 64)), 72, 72);
    // A character the font lacks gives index 0, so the outline returned is that of the
    // missing-glyph shape.
    const FT_UInt index = f->charmap ? FT_Get_Char_Index(f, FT_ULong(character)) : 0;
    // Without hinting the outline keeps its designed shape, not one fitted to the pixel grid.
    if (FT_Load_Glyph(f, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0)
        return std::nullopt;
    GlyphOutline outline;
    FT_GlyphSlot slot = f->glyph;
    outline.advance = slot->advance.x / 64.0;
    // A glyph in another format still reports its advance, with no steps or points.
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return outline;
    // FreeType's callbacks are plain C function pointers, so the lambdas capture nothing and reach
    // the outline through this object, passed as the user pointer.
    struct Sink {
        GlyphOutline& out;
        void add(GlyphOutline::Step step, std::initializer_list<const FT_Vector*> points)
        {
            // Points lie in one flat list: a move or line adds one, a quadratic curve two and a
            // cubic three, end point last. A reader must advance by the step's count.
            out.steps.push_back(step);
            for (const FT_Vector* v : points)
                out.points.push_back({v->x / 64.0, v->y / 64.0});
        }
    } sink{outline};
    // Zeroed so that shift and delta are 0 and the coordinates arrive unaltered.
    FT_Outline_Funcs funcs{};
    funcs.move_to = [](const FT_Vector* to, void* user) {
        static_cast<Sink*>(user)->add(GlyphOutline::Step::moveTo, {to});
        // A result other than 0 would stop the decomposition.
        return 0;
    };
    funcs.line_to = [](const FT_Vector* to, void* user) {
        static_cast<Sink*>(user)->add(GlyphOutline::Step::lineTo, {to});
        return 0;
    };
    funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
        static_cast<Sink*>(user)->add(GlyphOutline::Step::quadTo, {control, to});
        return 0;
    };
    funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        static_cast<Sink*>(user)->add(GlyphOutline::Step::cubicTo, {c1, c2, to});
        return 0;
    };
    // There is no callback for closing a contour; the next moveTo, or the end of the steps, marks
    // where one ends.
    FT_Outline_Decompose(&slot->outline, &funcs, &sink);
    return outline;
}

std::vector<Font> FontService::installedFonts()
{
    std::lock_guard lock(mutex_);
    std::vector<Font> out;
    // The first call may open many files, since each one not yet checked is looked at here. The
    // fonts come in catalogue order at size 12.
    for (Impl::Entry& e : impl_->entries) {
        if (impl_->usable(e))
            out.push_back(e.font);
    }
    return out;
}

}  // namespace tolva
