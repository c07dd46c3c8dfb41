#include "engine/FontShaping.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include <fpdf_edit.h>
#include <hb.h>

namespace tolva::FontShaping {

class Face {
public:
    explicit Face(std::vector<uint8_t> bytes) : bytes_(std::move(bytes))
    {
        hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(bytes_.data()),
                                         static_cast<unsigned>(bytes_.size()), HB_MEMORY_MODE_READONLY, nullptr,
                                         nullptr);
        hb_face_t* face = hb_face_create(blob, 0);
        hb_blob_destroy(blob);
        upem_ = hb_face_get_upem(face);
        // A program HarfBuzz cannot read (bare CFF, Type 1) comes out as a face without glyphs.
        if (hb_face_get_glyph_count(face) > 0 && upem_ > 0) {
            font_ = hb_font_create(face);
            hb_font_set_scale(font_, int(upem_), int(upem_));
        }
        hb_face_destroy(face);
    }
    ~Face() { hb_font_destroy(font_); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    hb_font_t* font() const { return font_; }
    unsigned upem() const { return upem_; }

private:
    std::vector<uint8_t> bytes_;  // HarfBuzz reads the program in place
    hb_font_t* font_ = nullptr;
    unsigned upem_ = 0;
};

namespace {

// The most bytes of font programs kept beyond the latest one (a full CJK font is 20 MB).
constexpr size_t kKeptBytes = 64u << 20;

// A fingerprint of a program: its length and a sample of its bytes. Faces that share one are told
// apart by comparing their bytes.
size_t fingerprint(const std::vector<uint8_t>& bytes)
{
    constexpr size_t kSamples = 4096;
    const size_t step = std::max<size_t>(1, bytes.size() / kSamples);
    std::string sample;
    sample.reserve(kSamples + 16);
    for (size_t i = 0; i < bytes.size(); i += step)
        sample += char(bytes[i]);
    return std::hash<std::string_view>{}(sample) ^ (bytes.size() * 0x9E3779B97F4A7C15ull);
}

// A program HarfBuzz cannot read is kept too (a face without font), so as not to be tried again.
struct Kept {
    size_t key = 0;
    std::shared_ptr<const Face> face;
};

std::mutex keptMutex;
std::list<Kept> kept;  // latest first

std::shared_ptr<const Face> readable(const std::shared_ptr<const Face>& face)
{
    return face && face->font() ? face : nullptr;
}

// The face last found for a PDFium font, so that laying out the same paragraph again (at every key
// of an editor) copies no font program. A font handle freed and used again for another font is
// told apart by its name and its program's length.
struct Recent {
    std::string name;
    size_t length = 0;
    std::weak_ptr<const Face> face;
};
constexpr size_t kRecentFonts = 64;
std::map<FPDF_FONT, Recent> recent;

std::string baseName(FPDF_FONT font)
{
    std::string name(FPDFFont_GetBaseFontName(font, nullptr, 0), '\0');
    if (!name.empty())
        FPDFFont_GetBaseFontName(font, name.data(), name.size());
    return name;
}

}  // namespace

std::shared_ptr<const Face> faceOf(FPDF_FONT font)
{
    // Only the document's own program counts: a font that is not embedded is drawn with whatever
    // stands in for it, whose tables are not the designer's.
    if (!font || FPDFFont_GetIsEmbedded(font) != 1)
        return nullptr;
    size_t length = 0;
    if (!FPDFFont_GetFontData(font, nullptr, 0, &length) || length == 0)
        return nullptr;
    const std::string name = baseName(font);
    {
        std::lock_guard guard(keptMutex);
        if (const auto it = recent.find(font);
            it != recent.end() && it->second.length == length && it->second.name == name) {
            if (const std::shared_ptr<const Face> face = it->second.face.lock())
                return readable(face);
        }
    }
    std::vector<uint8_t> bytes(length);
    if (!FPDFFont_GetFontData(font, bytes.data(), bytes.size(), &length) || length != bytes.size())
        return nullptr;
    const size_t key = fingerprint(bytes);

    std::lock_guard guard(keptMutex);
    if (recent.size() >= kRecentFonts)
        recent.clear();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->key == key && it->face->bytes() == bytes) {
            kept.splice(kept.begin(), kept, it);
            recent[font] = {name, length, kept.front().face};
            return readable(kept.front().face);
        }
    }
    kept.push_front({key, std::make_shared<const Face>(std::move(bytes))});
    recent[font] = {name, length, kept.front().face};
    // The latest stays whatever its size; older ones go once there are too many or too many bytes.
    size_t total = 0;
    size_t count = 0;
    for (auto it = kept.begin(); it != kept.end();) {
        total += it->face->bytes().size();
        ++count;
        if (count > 1 && (count > kKeptFaces || total > kKeptBytes))
            it = kept.erase(it);
        else
            ++it;
    }
    return readable(kept.front().face);
}

std::vector<double> kerning(const Face& face, FPDF_FONT font, std::u32string_view text, double size)
{
    if (text.size() < 2 || !face.font() || !font || !(size > 0))
        return {};
    // One buffer per thread, emptied for each word.
    struct BufferDeleter {
        void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
    };
    thread_local const std::unique_ptr<hb_buffer_t, BufferDeleter> threadBuffer(hb_buffer_create());
    hb_buffer_t* buffer = threadBuffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), 0, int(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    // Text is written in logical order, left to right: right-to-left text is left unkerned.
    if (hb_buffer_get_direction(buffer) != HB_DIRECTION_LTR)
        return {};
    // Positioning only: every character keeps its own glyph.
    static const hb_feature_t features[] = {
        {HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'c', 'm', 'p'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('l', 'o', 'c', 'l'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('d', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('r', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('r', 'c', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    hb_shape(face.font(), buffer, features, sizeof features / sizeof features[0]);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<double> out;
    if (count == text.size()) {
        const double scale = size / double(face.upem());
        // A glyph is trusted when it is the program's own glyph for its scalar and advances as the
        // PDF font says that scalar does: otherwise the PDF font draws something else.
        std::vector<char> trusted(count, 0);
        std::vector<double> own(count, 0);
        for (unsigned i = 0; i < count; ++i) {
            hb_codepoint_t glyph = 0;
            float width = 0;
            if (infos[i].cluster != i || !hb_font_get_nominal_glyph(face.font(), text[i], &glyph) ||
                glyph != infos[i].codepoint || !FPDFFont_GetGlyphWidth(font, text[i], float(size), &width))
                continue;
            own[i] = double(hb_font_get_glyph_h_advance(face.font(), glyph)) * scale;
            trusted[i] = std::abs(own[i] - double(width)) <= 0.01 * size;
        }
        out.assign(count, 0.0);
        bool isKerned = false;
        for (unsigned i = 0; i + 1 < count; ++i) {
            if (!trusted[i] || !trusted[i + 1])
                continue;
            // How much further the next glyph goes than its advance alone would put it.
            const double shift = double(positions[i].x_advance) * scale - own[i] +
                                 double(positions[i + 1].x_offset - positions[i].x_offset) * scale;
            if (std::isfinite(shift) && std::abs(shift) > 1e-6 && std::abs(shift) < size) {
                out[i] = shift;
                isKerned = true;
            }
        }
        if (!isKerned)
            out.clear();
    }
    return out;
}

}  // namespace tolva::FontShaping
