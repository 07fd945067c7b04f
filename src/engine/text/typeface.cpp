// One face of a font file, shaped by HarfBuzz and rasterised by FreeType.
#include "engine/text/typeface.h"

#include <array>
#include <cmath>
#include <span>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include "engine/base/c_handle.h"
#include "engine/base/log.h"
#include "engine/io/file_system.h"

namespace ombrel {
namespace {

/// Digits of equal height can be read on a dial, and without ligatures each letter can have its own colour.
constexpr std::array<hb_feature_t, 2> kFeatures{{
    {HB_TAG('l', 'n', 'u', 'm'), 1, 0, ~0U},
    {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U},
}};

// FreeType measures outlines in 64ths of a pixel.
constexpr float kSubpixels = 64;
// The number 1 in FreeType's 16.16 fixed point, which its matrices use.
constexpr float kFixedOne = 65536;

using GlyphHandle = CHandle<FT_GlyphRec, FT_Done_Glyph>;

// Made on the first call and kept until the process ends, like the typefaces that depend on it.
FT_Library getLibrary() {
    static FT_Library library = nullptr;
    if (library == nullptr)
        FT_Init_FreeType(&library);
    return library;
}

FT_Pos toSubpixels(float pixels) {
    return std::lround(pixels * kSubpixels);
}

// The cast holds only for outline glyphs. rasterize checks the format before it makes a handle,
// and stroking gives an outline again.
FT_Outline& getOutline(const GlyphHandle& glyph) {
    return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
}

// Replaces the filled glyph by a band along its edge. If FreeType fails at any step, the glyph
// stays filled.
void stroke(GlyphHandle& glyph, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(getLibrary(), &stroker) != 0)
        return;
    const CHandle<FT_StrokerRec_, FT_Stroker_Done> owner(stroker);
    FT_Stroker_Set(stroker, toSubpixels(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // With `false`, FreeType leaves the source glyph alone, as the handle still owns it. The reset
    // then frees the source and takes over the new glyph.
    if (FT_Glyph stroked = glyph.get(); FT_Glyph_Stroke(&stroked, stroker, false) == 0)
        glyph.reset(stroked);
}

// FreeType calls this for runs of pixels in one row. `target` is the Coverage that fill passes as
// `user`, and the clip box set there keeps the writes inside its bounds.
void fillSpans(int y, int count, const FT_Span* spans, void* target) {
    for (const FT_Span& span : std::span(spans, count))
        for (int x = span.x; x < span.x + span.len; ++x)
            static_cast<Coverage*>(target)->at(x, y) = span.coverage;
}

/// Only what lies within `reach` pixels of the origin, since a damaged font can hold glyphs of any size.
Coverage fill(const GlyphHandle& glyph, int reach) {
    // The control box also encloses the curves' control points, so it may be larger than the shape
    // but does not cut it. In pixel mode it is rounded outwards.
    FT_BBox box{};
    FT_Glyph_Get_CBox(glyph.get(), FT_GLYPH_BBOX_PIXELS, &box);
    const PixelBounds bounds = PixelBounds{static_cast<int>(box.xMin), static_cast<int>(box.yMin),
                                           static_cast<int>(box.xMax), static_cast<int>(box.yMax)}
                                   .clipped(PixelBounds().grown(reach));
    Coverage coverage(bounds);
    FT_Raster_Params parameters{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                                .gray_spans = fillSpans,
                                .user = &coverage,
                                .clip_box = {bounds.left, bounds.bottom, bounds.right, bounds.top}};
    // A glyph without ink, such as a space, has nothing to render and returns its empty coverage.
    if (!bounds.isEmpty())
        FT_Outline_Render(getLibrary(), &getOutline(glyph), &parameters);
    return coverage;
}

} // namespace

// The order of the members matters. They are destroyed from last to first, and FreeType reads from
// the mapped file without copying it, so the file must go last.
struct Typeface::Handles {
    /// Mapped, not read: a CJK font is many megabytes, of which a game shows a few hundred glyphs.
    CHandle<hb_blob_t, hb_blob_destroy> file;
    CHandle<FT_FaceRec, FT_Done_Face> outlines;
    CHandle<hb_font_t, hb_font_destroy> shaper;
};

Typeface::Typeface() : handles(std::make_unique<Handles>()) {}
// Defined here because the unique_ptr needs the complete Handles to delete it.
Typeface::~Typeface() = default;

bool Typeface::init(const std::string& path) {
    auto& files = FileSystem::getInstance();
    const std::string resolved = files.resolve(path);
    if (resolved.empty()) {
        files.reportMissing(path);
        return false;
    }
    // HarfBuzz returns an empty blob, not null, when it cannot read the file. FreeType then makes
    // no face, and the check below rejects the file.
    handles->file.reset(hb_blob_create_from_file(resolved.c_str()));
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles->file.get(), &length));
    FT_Face outlines = nullptr;
    FT_New_Memory_Face(getLibrary(), bytes, length, 0, &outlines);
    handles->outlines.reset(outlines);

    const CHandle<hb_face_t, hb_face_destroy> face(hb_face_create(handles->file.get(), 0));
    // hb_face_create does not return null for bad data but a face without glyphs, hence the count.
    // Fonts that hold only bitmaps are refused as well, since rasterize works on outlines.
    if (outlines == nullptr || !FT_IS_SCALABLE(outlines) || hb_face_get_glyph_count(face.get()) == 0) {
        OMBREL_NOTICE("%s is not shown: it is not a font", path.c_str());
        return false;
    }
    // The font holds its own reference to the face, so the local handle may let go. Its scale
    // starts out as the units per em, which is why all lengths from HarfBuzz are divided by
    // unitsPerEm.
    handles->shaper.reset(hb_font_create(face.get()));
    unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
    return true;
}

// The descender is negative below the baseline, so subtracting it adds its depth. With 880, -120
// and 1000 units per em, size 20 gives an ascent of 17.6 and a line height of 20.
Font::Metrics Typeface::getMetrics(float size) const {
    hb_font_extents_t extents{};
    hb_font_get_extents_for_direction(handles->shaper.get(), HB_DIRECTION_LTR, &extents);
    const float scale = size / unitsPerEm;
    return {static_cast<float>(extents.ascender) * scale,
            static_cast<float>(extents.ascender - extents.descender) * scale};
}

bool Typeface::hasGlyph(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->shaper.get(), codePoint, &glyph) != 0;
}

// `start` and `end` index the whole text. Each letter goes in with that index as its cluster, so
// Glyph::letter refers to the whole text and not to the run.
void Typeface::shape(std::u32string_view text, std::size_t start, std::size_t end, float size,
                     std::vector<Glyph>& glyphs) {
    const CHandle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // hb_buffer_add does not set the content type, which the guessing and shaping below require.
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // Control characters are left out and get no glyph, except the tab, which max turns from 9
    // into 32, a space.
    for (std::size_t letter = start; letter < end; ++letter)
        if (text[letter] >= U' ' || text[letter] == U'\t')
            hb_buffer_add(buffer.get(), std::max(text[letter], U' '), static_cast<unsigned>(letter));
    // Set before the guess, which fills in only what is still unset: here the script and the
    // language.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles->shaper.get(), buffer.get(), kFeatures.data(), kFeatures.size());

    unsigned count = 0;
    // After shaping, `codepoint` holds a glyph index. Both arrays belong to the buffer and are
    // valid only while it lives.
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // An advance of 500 units at size 20 and 1000 units per em is 10 points. The position holds
    // just the glyph's own offset, to which layOutText adds the pen.
    const auto toPoints = [&](hb_position_t units) { return static_cast<float>(units) * size / unitsPerEm; };
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({.face = this,
                          .index = infos[i].codepoint,
                          .letter = static_cast<int>(infos[i].cluster),
                          .position = {toPoints(places[i].x_offset), toPoints(places[i].y_offset)},
                          .advance = toPoints(places[i].x_advance)});
}

Coverage Typeface::rasterize(unsigned index, Vec2 origin, const GlyphStyle& style) {
    FT_Face face = handles->outlines.get();
    FT_Glyph loaded = nullptr;
    // Loaded in font units and without hinting, so that one outline serves any size. A glyph that
    // fails to load or is no outline gives an empty coverage.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
        FT_Get_Glyph(face->glyph, &loaded) != 0)
        return {};
    GlyphHandle glyph(loaded);

    // The outline takes the fraction of the origin; whole pixels are added to the result.
    const Vec2 whole{std::floor(origin.x), std::floor(origin.y)};
    // Turns font units into 64ths of a pixel. At 32 pixels and 1000 units per em the factor is
    // 2.048, so 500 units become 1024, or 16 pixels.
    const FT_Fixed scale = std::lround(style.size * kSubpixels / unitsPerEm * kFixedOne);
    const FT_Matrix matrix{scale, 0, 0, scale};
    // Scaling comes first, because emboldening, moving and stroking all count in 64ths of a pixel.
    FT_Outline_Transform(&getOutline(glyph), &matrix);
    FT_Outline_Embolden(&getOutline(glyph), toSubpixels(style.extraWeight));
    // Emboldening grows a glyph up and to the right only.
    FT_Outline_Translate(&getOutline(glyph), toSubpixels(origin.x - whole.x - style.extraWeight / 2),
                         toSubpixels(origin.y - whole.y - style.extraWeight / 2));
    if (style.strokeRadius > 0)
        stroke(glyph, style.strokeRadius);

    // At 40 pixels with a stroke of 4, whatever lies more than 125 pixels from the origin is cut
    // off.
    Coverage coverage = fill(glyph, static_cast<int>(3 * style.size + style.strokeRadius) + 1);
    // An origin of 10.25 was split into 10 and 0.25, and one of -0.25 into -1 and 0.75, so the
    // fraction is never negative.
    coverage.move(static_cast<int>(whole.x), static_cast<int>(whole.y));
    return coverage;
}

} // namespace ombrel
