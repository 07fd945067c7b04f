// What is done with each format's bytes, and what must hold afterwards.
#include "fuzz/harness.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <png.h>
#include <zlib.h>

#include "engine/base/random.h"
#include "engine/io/file_system.h"
#include "engine/io/property_list.h"
#include "engine/io/zip_reader.h"
#include "engine/render/plain_png.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/skeleton_node.h"
#include "engine/scene/sprite.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_picture.h"
#include "engine/window/view.h"

namespace ombrel {
namespace {

// Sets up a small engine and runs one format's reader on each input, then lays out, draws or steps
// through the result. The constructor picks a row of the format table, and feed() calls that row's
// reader and clears the scene afterwards. A refused input gives false, while a broken promise
// leaves as an exception from require(). The scene, the caches and the folder live on from one
// input to the next, so each reader counts on finding the scene empty.
constexpr Size kScreen{16, 16};
// On a screen of 16 by 16, one pixel covers 32 design units each way, which keeps drawing cheap.
constexpr Size kDesignSize{512, 512};
constexpr const char* kPage = "page.png";
constexpr int kPageSide = 64;
/// Enough for every kind of row, and few enough that a header that claims more is left to the readers alone.
constexpr int kMostComparedPixels = 1 << 16;
// The escape \x89 ends at the P, which is no hex digit. There is no zero byte inside, so the view
// gets all 8 bytes.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

void require(bool holds, const char* promise) {
    if (!holds)
        throw std::logic_error(promise);
}

Scene& getScene() {
    return *Director::getInstance().getRunningScene();
}

void drawFrame() {
    Director::getInstance().getView()->drawFrame();
}

std::string rewrite(std::string_view xml) {
    const auto root = parsePropertyList(xml);
    // The text comes from formatPropertyList, so failing to parse it is a broken promise and not a
    // refused input.
    require(root.has_value(), "A property list that was written can be read");
    return formatPropertyList(*root);
}

/// What the general decoder makes of a PNG file, colours straight; nothing when it refuses it.
std::optional<std::vector<std::uint8_t>> decodeGenerally(std::string_view file) {
    // The fields not named here become zero, as libpng requires before reading begins.
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, file.data(), file.size()) == 0)
        return std::nullopt;
    // The format has to be set between the two reading calls: PNG_IMAGE_SIZE depends on it, and
    // gives 4 bytes a pixel here.
    png.format = PNG_FORMAT_RGBA;
    // Without this flag libpng would take 16-bit files that state no gamma as linear, and the
    // colours would come out different.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    const bool decoded = png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return decoded ? std::optional(pixels) : std::nullopt;
}

void appendChunk(std::string& file, std::string_view type, std::string_view data) {
    const auto appendNumber = [&](uLong number) {
        // The highest byte goes first, as PNG wants it: 13 becomes 0, 0, 0, 13.
        for (int shift = 24; shift >= 0; shift -= 8)
            file += static_cast<char>(number >> shift & 0xffU);
    };
    // The length counts the data alone, while the checksum at the end covers the type as well.
    appendNumber(data.size());
    const std::string typeAndData = std::string(type) + std::string(data);
    file += typeAndData;
    appendNumber(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size()));
}

/// A sound PNG file of 8-bit RGBA whose first two bytes give its size and whose filtered rows are the rest.
std::string wrapAsRows(std::string_view bytes) {
    const auto byteAt = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U; };
    // Each side is from 1 to 16: a byte of 16 gives 1, and 31 gives 16. Missing bytes count as 0,
    // so empty input makes a picture of one pixel.
    const PixelSize size{static_cast<int>(1 + byteAt(0) % 16), static_cast<int>(1 + byteAt(1) % 16)};
    // substr throws when it starts past the end, so input shorter than two bytes has to be limited
    // here.
    std::string rows(bytes.substr(std::min<std::size_t>(2, bytes.size())));
    // Surplus bytes are cut and missing ones become zeros, so the rows always fit the size in the
    // header.
    rows.resize(getPlainPngSpace(size));
    uLongf length = compressBound(rows.size());
    std::string compressed(length, '\0');
    compress(reinterpret_cast<Bytef*>(compressed.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    compressed.resize(length);
    std::string header(13, '\0');
    // Width and height take four bytes each, highest first. Neither exceeds 16, so the last byte
    // of each is enough.
    header[3] = static_cast<char>(size.width);
    header[7] = static_cast<char>(size.height);
    header[8] = 8;
    header[9] = 6;
    std::string file(kPngSignature);
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", compressed);
    appendChunk(file, "IEND", "");
    return file;
}

/// Whether the file was decoded. Whenever the plain decoder takes a PNG file, the general one takes it too, alike.
bool decodeBothWays(std::string_view file) {
    const auto image = Image::decode(file);
    const auto size = Image::measure(file);
    // Other kinds of pictures have no second decoder to compare with. A picture of 256 by 256 is
    // still compared, one of 257 by 256 is not.
    if (!file.starts_with(kPngSignature) || !size || size->width * size->height > kMostComparedPixels)
        return image.has_value();
    std::vector<std::uint8_t> space(getPlainPngSpace(*size));
    const bool plain = decodePlainPng(file, *size, space);
    const auto general = decodeGenerally(file);
    require(image.has_value() == (plain || general), "A picture is decoded when one of the decoders takes it");
    if (plain) {
        // The space holds one filter byte a row besides the pixels. For 2 by 3 pixels that is 27
        // bytes, of which the first 24 are the picture after decoding.
        space.resize(space.size() - static_cast<std::size_t>(size->height));
        // An empty optional equals no vector, so this also fails when the general decoder refuses
        // what the plain one took.
        require(general == space, "The plain decoder agrees with the general one");
    }
    return image.has_value();
}

} // namespace

// The constructor's search and getFormats() both read this table, so a new reader needs only a row
// here and its folder of seeds.
const Harness::Format Harness::kFormats[]{
    {"property-list", &Harness::readPropertyList},
    {"sprite-sheet", &Harness::readSpriteSheet},
    {"emitter", &Harness::readEmitter},
    {"bitmap-font", &Harness::readBitmapFont},
    {"skeleton", &Harness::readSkeleton},
    {"archive", &Harness::readArchive},
    {"picture", &Harness::readPicture},
};

std::vector<std::string> Harness::getFormats() {
    std::vector<std::string> names;
    for (const Format& format : kFormats)
        names.emplace_back(format.name);
    return names;
}

// The names are compared by content because one side is a std::string; two plain pointers would
// compare addresses.
Harness::Harness(const std::string& name) : format(std::ranges::find(kFormats, name, &Format::name)) {
    if (format == std::end(kFormats))
        throw std::invalid_argument("No format is called \"" + name + '"');
    FileSystem::getInstance().setResourceRoot(folder.getPath());
    write(kPage, Image(kPageSide, kPageSide, withAlpha(colors::kWhite)).encode());

    auto& director = Director::getInstance();
    director.setView(View::openOffscreen(kScreen));
    director.getView()->setDesignResolution(kDesignSize);
    director.replaceScene(Scene::create());
    // A frame of no duration lets the new scene take its place before getScene() is first used.
    runFrame(0);
}

Harness::~Harness() {
    // This runs before the members are destroyed, so the clock and the folder are still there
    // while the engine shuts down.
    Director::getInstance().shutDown();
}

bool Harness::feed(std::string_view bytes) {
    // Chance starts over for each input, so bytes that fail do so again when fed alone.
    seedRandom(1);
    const bool accepted = (this->*format->read)(bytes);
    getScene().removeAllChildren();
    FileSystem::getInstance().takeMissing();
    return accepted;
}

bool Harness::readPropertyList(std::string_view bytes) {
    const auto root = parsePropertyList(bytes);
    if (!root)
        return false;
    // The first writing drops what XML cannot hold, which may merge keys.
    const std::string saved = rewrite(formatPropertyList(*root));
    // Compares the second writing with the third, as the first may still differ from both.
    require(rewrite(saved) == saved, "Loading and saving changes nothing");
    return true;
}

bool Harness::readSpriteSheet(std::string_view bytes) {
    auto& cache = SpriteFrameCache::getInstance();
    const std::string list = write("sheet.plist", bytes);
    cache.addSpriteFramesWithFile(list, kPage);
    // The qualified name is needed because the member of the same name hides the free function.
    // The map is held by value, as the list it comes from is gone after this statement.
    const VariantMap frames = ombrel::readPropertyList(list)["frames"].asMap();
    for (const auto& [name, entry] : frames) {
        const auto frame = cache.getSpriteFrameByName(name);
        if (!frame)
            continue;
        // Texture corners are fractions of the page, so a frame on the page stays within 0 to 1
        // both ways.
        for (const Vec2 corner : frame->getTextureCorners())
            require(Rect{{}, {1, 1}}.contains(corner), "A frame lies within its page");
        getScene().addChild(Sprite::createWithSpriteFrame(frame));
    }
    // The sheet counts as accepted when at least one entry became a sprite, which is true only
    // because the scene was empty before.
    const bool accepted = !getScene().getChildren().empty();
    if (accepted)
        drawFrame();

    // The cache outlives this input and the next sheet has the same path, so frames left behind
    // would mix with the new ones.
    cache.removeSpriteFramesFromFile(list);
    for (const auto& [name, entry] : frames)
        require(!cache.getSpriteFrameByName(name), "Removing a sheet removes its frames");
    return accepted;
}

bool Harness::readEmitter(std::string_view bytes) {
    const auto particles = ParticleSystem::create(write("emitter.plist", bytes));
    if (!particles)
        return false;
    getScene().addChild(particles);
    // A step of no time, a usual frame, a leap of a minute and a slow frame; the bound must hold
    // after each.
    for (const double seconds : {0.0, 0.02, 60.0, 0.3}) {
        runFrame(seconds);
        require(particles->getParticleCount() <= Emitter::kMaxParticles, "The number of particles is bounded");
    }
    drawFrame();
    return true;
}

bool Harness::readBitmapFont(std::string_view bytes) {
    constexpr std::u32string_view kText = U"12 21 1221\n\n1?2 鍵鍵";
    const auto font = Font::readBitmap(write("font.fnt", bytes));
    if (!font)
        return false;
    for (const float width : {0.0f, 1.0f, 70.0f}) {
        const TextLayout layout =
            layOutText(kText, *font, {.box = {{width, 0}}, .lineHeight = font->getMetrics(0).lineHeight});
        // The text is UTF-32, so its size counts characters: 18 here, spaces and line breaks
        // included.
        require(layout.glyphs.size() <= kText.size(), "No letter is set twice");
        for (const auto& piece : font->paint(layout, {}, 1).pieces)
            require(piece.texture != nullptr, "A glyph that is painted has a page");
    }
    return true;
}

/// The bytes are the atlas followed by the skeleton, which begins at the first brace.
bool Harness::readSkeleton(std::string_view bytes) {
    // Without a brace, find gives npos and the limit turns it into the size: everything is atlas
    // and the skeleton is empty. With "ab{}" the atlas is "ab" and the skeleton "{}".
    const std::size_t brace = std::min(bytes.find('{'), bytes.size());
    const auto figure =
        SkeletonNode::create(write("figure.json", bytes.substr(brace)), write("figure.atlas", bytes.substr(0, brace)));
    if (!figure)
        return false;
    getScene().addChild(figure);
    figure->setAnimation("wave");
    for (const float seconds : {60.0f, -60.0f, 0.3f, 1.0f}) {
        figure->advanceAnimation(seconds);
        // The result does not matter; the call makes the figure work out its bounds in this pose.
        figure->getBoundingBox();
    }
    drawFrame();
    return true;
}

bool Harness::readArchive(std::string_view bytes) {
    const auto archive = ZipReader::openMemory(std::string(bytes));
    if (!archive)
        return false;
    bool whole = true;
    for (const ZipEntry& entry : archive->getEntries()) {
        // Normalizing resolves the dots: "../../etc" ends up as "/etc", and an absolute name
        // replaces the folder altogether. Only an entry that claims to stay inside is held to it.
        const std::string target = (std::filesystem::path("/unpacked/here/") / entry.name).lexically_normal();
        require(!entry.staysInside() || target.starts_with("/unpacked/here/"), "An entry that leads out is noticed");
        // The read comes first in the condition, so the remaining entries are read even after one
        // has failed.
        whole = archive->read(entry) && whole;
    }
    return whole;
}

/// The bytes are read as a PNG file, and again as the rows of one.
bool Harness::readPicture(std::string_view bytes) {
    // Random bytes seldom get past a PNG file's checksums and compression. Wrapped, they reach the
    // row filters; the answer is dropped, but a broken promise still throws.
    decodeBothWays(wrapAsRows(bytes));
    return decodeBothWays(bytes);
}

std::string Harness::write(const std::string& name, std::string_view bytes) const {
    const auto path = folder.getPath() / name;
    std::filesystem::remove(path); // some file systems answer overwriting with a slow flush
    // The stream is a temporary, so the file is closed before its path is handed to a reader.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

void Harness::runFrame(double seconds) {
    // The clock moves first, so that the frame sees the time as passed.
    clock.advance(seconds);
    Director::getInstance().runFrame();
}

} // namespace ombrel
