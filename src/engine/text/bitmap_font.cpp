// A font whose glyphs are cut from pictures, as described by a text ".fnt" file.
#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_picture.h"

namespace ombrel {
namespace {

/// One line of the file: a word, then fields like `x=12` or `file="digits 0.png"`.
class Record {
public:
    explicit Record(std::string_view line) : line(line) {}

    bool is(std::string_view word) const { return line.substr(0, line.find(' ')) == word; }

    std::string_view getText(const std::string& key) const {
        // The space before the key keeps `x` from matching the end of a field such as `max=3`.
        const std::size_t start = line.find(" " + key + "=");
        if (start == std::string_view::npos)
            return {};
        // The 2 skips that space and the equals sign. A quoted value runs to its closing quote and
        // may hold spaces, while a bare one ends at a space or at the carriage return that a CRLF
        // file leaves on the line.
        const std::string_view value = line.substr(start + key.size() + 2);
        return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1)
                                      : value.substr(0, value.find_first_of(" \r"));
    }

    int getInt(const std::string& key) const {
        const std::string_view text = getText(key);
        int number = 0;
        // On failure from_chars leaves the number alone, so a field that is absent or not a number
        // reads as 0. A char record without a page therefore belongs to page 0.
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }

    float getFloat(const std::string& key) const { return static_cast<float>(getInt(key)); }

private:
    std::string_view line;
};

// init fills the maps from the file, and shape and paint only look things up in them. The glyphs
// have the one size they were drawn at, so the size arguments go unused.
class BitmapFont final : public Font {
public:
    bool init(const std::string& path) {
        const auto description = FileSystem::getInstance().read(path);
        if (!description)
            return false;
        std::istringstream lines(*description);
        // A page without its picture fails the whole font, so paint never meets a null page. Lines
        // with an unknown first word are skipped.
        for (std::string line; std::getline(lines, line);)
            if (!read(Record(line), std::filesystem::path(path).parent_path()))
                return false;
        // Checked after the last line, so the records may come in any order.
        const bool usable = metrics.lineHeight > 0 && !cells.empty() && !pages.empty();
        if (!usable)
            OMBREL_NOTICE("%s is not shown: it is not a bitmap font", path.c_str());
        return usable;
    }

    Metrics getMetrics(float /*size*/) const override { return metrics; }

    std::vector<Glyph> shape(std::u32string_view text, float /*size*/) const override {
        std::vector<Glyph> glyphs;
        for (std::size_t letter = 0; letter < text.size(); ++letter) {
            const auto cell = cells.find(text[letter]);
            // A letter that the font lacks takes no room, and its neighbours are kerned as if they
            // touched.
            if (cell == cells.end())
                continue;
            if (!glyphs.empty())
                if (const auto pair = kerning.find({glyphs.back().index, cell->first}); pair != kerning.end())
                    glyphs.back().advance += pair->second;
            glyphs.push_back(
                {.index = cell->first, .letter = static_cast<int>(letter), .advance = cell->second.advance});
        }
        return glyphs;
    }

    TextPicture paint(const TextLayout& layout, const TextPaint& paint, float /*pixelsPerPoint*/) const override {
        TextPicture picture;
        for (const Glyph& glyph : layout.glyphs) {
            // at throws for an unknown index, so the layout must have been shaped by this same
            // font.
            const Cell& cell = cells.at(glyph.index);
            // A cell may name a page that no record declares. Its glyph keeps its advance but is
            // not drawn.
            if (!pages.contains(cell.page))
                continue;
            const TexturePtr& page = pages.at(cell.page);
            // Turns an offset down from the top of the line into one up from the baseline, to the
            // cell's lower edge. With an ascent of 20, an offset of 4 and a height of 12, that
            // edge is 4 above the baseline.
            const Vec2 corner{cell.offset.x, metrics.ascent - cell.offset.y - cell.area.size.height};
            Quad quad{.rect = {glyph.position + corner, cell.area.size},
                      .textureCorners = getTextureCorners(cell.area, page->getSize())};
            // Only colours of single letters are used here; the paint's general colour and effects
            // are not.
            if (paint.letterColors.contains(glyph.letter))
                quad.color = withAlpha(paint.letterColors.at(glyph.letter));
            picture.pieces.push_back({quad, page});
        }
        return picture;
    }

private:
    /// In pixels, with y pointing down.
    struct Cell {
        int page = 0;
        Rect area;
        /// From the top of the line at the pen.
        Vec2 offset;
        float advance = 0;
    };

    static Corners getTextureCorners(const Rect& area, Size page) {
        // Starts at the cell's lower edge and has a negative height, since y points down in the
        // picture and up in the quad. For a cell at y 20, 30 high, on a page 100 high, the corners
        // run from 0.5 at the bottom to 0.2 at the top.
        return cornersOf({{area.minX() / page.width, area.maxY() / page.height},
                          {area.size.width / page.width, -area.size.height / page.height}});
    }

    /// False when a page's picture cannot be read.
    bool read(const Record& record, const std::filesystem::path& folder) {
        if (record.is("common")) {
            metrics = {record.getFloat("base"), record.getFloat("lineHeight")};
        } else if (record.is("char")) {
            // A later record with the same id replaces the earlier one.
            cells[record.getInt("id")] = {
                .page = record.getInt("page"),
                .area = {{record.getFloat("x"), record.getFloat("y")},
                         {record.getFloat("width"), record.getFloat("height")}},
                .offset = {record.getFloat("xoffset"), record.getFloat("yoffset")},
                .advance = record.getFloat("xadvance"),
            };
        } else if (record.is("kerning")) {
            kerning[{record.getInt("first"), record.getInt("second")}] = record.getFloat("amount");
        } else if (record.is("page")) {
            TexturePtr& page = pages[record.getInt("id")];
            // The picture's name is relative to the folder of the description: `digits.png` named
            // in `fonts/a.fnt` is read from `fonts/digits.png`.
            page = Texture::load(folder / record.getText("file"), Texture::Decoding::WhenDrawn);
            return page != nullptr;
        }
        return true;
    }

    Metrics metrics;
    std::map<int, TexturePtr> pages;
    std::map<unsigned, Cell> cells;
    std::map<std::pair<unsigned, unsigned>, float> kerning;
};

} // namespace

std::shared_ptr<Font> Font::loadBitmap(const std::string& path) {
    // A failure is kept as well, so later calls for that path give null without reading the file
    // again.
    return loadOnce<BitmapFont>(path);
}

std::shared_ptr<Font> Font::readBitmap(const std::string& path) {
    return make<BitmapFont>(path);
}

} // namespace ombrel
