// The quick decoder of the PNG files that atlas pages are written in, against files made filter by filter.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "engine/render/plain_png.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

// Makes PNG files with a Python script and runs them through both decodePlainPng and
// Image::decode. The script runs once for the suite and leaves its files, with the raw pixels
// beside them, in the scratch folder, where the tests find them by name. Both helpers that decode
// answer a refusal with an empty vector, so a test can compare bytes and check for refusal in the
// same way. The quick decoder is compared with the raw pixels, the general one with the pixels
// multiplied by their alpha.
constexpr PixelSize kSize{13, 10};

/// Writes each file with its rows filtered as it says, and the pixels of all of them as they should come out.
constexpr char kWriter[] = R"(
import random, struct, zlib
random.seed(7)
W, H = 13, 10
rows = [bytes(random.choice((0, 255, random.randrange(256))) for _ in range(4 * W)) for _ in range(H)]
open('pixels.rgba', 'wb').write(b''.join(rows))

def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c

def filtered(rows, first, step=4):
    out, above = b'', bytes(len(rows[0]))
    for y, row in enumerate(rows):
        kind = (first + y) % 5
        line = bytearray([kind])
        for i, value in enumerate(row):
            a, b, c = row[i - step] if i >= step else 0, above[i], above[i - step] if i >= step else 0
            line.append((value - (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) % 256)
        out, above = out + line, row
    return out

def chunk(kind, data, check=None):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) if check is None else check)

def png(data, colour=6, depth=8, before=(), between=(), after=(), pieces=3, end=True):
    header = chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, depth, colour, 0, 0, 0))
    compressed = zlib.compress(data)
    cut = [len(compressed) * k // pieces for k in range(pieces + 1)]
    rows = [chunk(b'IDAT', compressed[a:b]) for a, b in zip(cut, cut[1:])]
    rows[1:1] = between
    return b'\x89PNG\r\n\x1a\n' + header + b''.join(before) + b''.join(rows) + b''.join(after) + (chunk(b'IEND', b'') if end else b'')

def save(name, content): open(name, 'wb').write(content)

for first in range(5):
    save('first-row-%d.png' % first, png(filtered(rows, first)))
save('notes.png', png(filtered(rows, 0), before=[chunk(b'tEXt', b'Title\0page'), chunk(b'sRGB', b'\0'),
                                                 chunk(b'prVt', b'ours', check=0)],
                      after=[chunk(b'tIME', bytes(7))]))
save('gamma.png', png(filtered(rows, 0), before=[chunk(b'gAMA', struct.pack('>I', 45455))]))
save('colours.png', png(filtered([bytes(b for i, b in enumerate(r) if i % 4 != 3) for r in rows], 0, 3), colour=2))
save('deep.png', png(filtered([bytes(b for v in r for b in (v, v)) for r in rows], 0, 8), depth=16))
broken = bytearray(png(filtered(rows, 0)))
at = broken.index(b'IDAT')
broken[at + 4 + struct.unpack('>I', broken[at - 4:at])[0]] ^= 1
save('broken-check.png', broken)
save('unknown-filter.png', png(b'\x05' + filtered(rows, 0)[1:]))
save('rows-short.png', png(filtered(rows, 0)[:-20]))
save('rows-over.png', png(filtered(rows, 0) + filtered(rows[:1], 0)))
save('rows-apart.png', png(filtered(rows, 0), between=[chunk(b'tEXt', b'a\0b')]))
save('unknown-critical.png', png(filtered(rows, 0), before=[chunk(b'CRIT', b'')]))
save('no-end.png', png(filtered(rows, 0), end=False))
save('odd-type.png', png(filtered(rows, 0), before=[chunk(b'sRG\0', b'\0')]))
save('palette.png', png(filtered(rows, 0), before=[chunk(b'PLTE', bytes(3))]))
)";

class PlainPng : public testing::Test {
protected:
    // The script opens its files by bare name, so it has to be run in the scratch folder. Every
    // test reads what it leaves there, hence the assertion that it succeeded.
    static void SetUpTestSuite() {
        writeScratch("write.py", kWriter);
        ASSERT_TRUE(runInScratch("/usr/bin/python3 write.py"));
    }

    static std::vector<std::uint8_t> decode(const std::string& name, PixelSize size = kSize) {
        std::vector<std::uint8_t> space(getPlainPngSpace(size));
        if (!decodePlainPng(readScratch(name), size, space))
            return {};
        // The space asked for has one byte a row more than the pixels need, as the filtered rows
        // of a PNG do. For 13 by 10 pixels that is 530 bytes, and the last 10 are dropped to leave
        // the 520 that pixels.rgba holds.
        space.resize(space.size() - static_cast<std::size_t>(size.height));
        return space;
    }

    static std::vector<std::uint8_t> getPixels() {
        const std::string bytes = readScratch("pixels.rgba");
        return {bytes.begin(), bytes.end()};
    }

    /// As the general decoder gives them, multiplied by their alpha, or with every alpha made `alpha`.
    static std::vector<std::uint8_t> getPixelsAsDecoded(std::optional<std::uint8_t> alpha = {}) {
        std::vector<std::uint8_t> bytes = getPixels();
        for (std::size_t i = 0; i < bytes.size(); i += 4) {
            Color4 pixel{bytes[i], bytes[i + 1], bytes[i + 2], alpha.value_or(bytes[i + 3])};
            // A wholly clear pixel keeps no colour, whatever the file had there. The random bytes
            // are often 0, so such pixels do occur.
            pixel = pixel.a == 0 ? Color4{} : premultiply(pixel);
            std::ranges::copy(std::initializer_list<std::uint8_t>{pixel.r, pixel.g, pixel.b, pixel.a}, &bytes[i]);
        }
        return bytes;
    }

    static std::vector<std::uint8_t> getGeneralDecoding(const std::string& name) {
        const auto image = Image::decode(readScratch(name));
        if (!image)
            return {};
        // The pixels are laid out as bytes in the order of the file, so that the result can be
        // compared with getPixelsAsDecoded.
        std::vector<std::uint8_t> bytes;
        for (Color4 pixel : image->getPixels())
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        return bytes;
    }
};

// Row y uses filter (first + y) % 5, so ten rows use each filter twice, and the five files let
// each filter meet the missing row above the first. The chunks added in notes.png, one of them
// with 0 for its checksum, must not make the quick decoder decline.
TEST_F(PlainPng, UndoesEveryFilterWhateverTheFirstRowUses) {
    for (const char* name :
         {"first-row-0.png", "first-row-1.png", "first-row-2.png", "first-row-3.png", "first-row-4.png", "notes.png"})
        EXPECT_EQ(decode(name), getPixels()) << name;
}

TEST_F(PlainPng, LeavesOtherKindsToTheGeneralDecoder) {
    for (const char* name : {"gamma.png", "colours.png", "deep.png"})
        EXPECT_THAT(decode(name), testing::IsEmpty()) << name;
    // A gamma of 1 / 2.2 is the screen's own, so that the general decoder leaves those colours as they are.
    EXPECT_EQ(getGeneralDecoding("gamma.png"), getPixelsAsDecoded());
    // The file has three channels and no alpha, so every pixel is expected to be opaque.
    EXPECT_EQ(getGeneralDecoding("colours.png"), getPixelsAsDecoded(255));
    // Only the length is compared here: 16 bits a channel must still come out as 520 bytes, 8 bits
    // a channel.
    EXPECT_THAT(getGeneralDecoding("deep.png"), testing::SizeIs(getPixels().size()));
    // And a file of the plain kind comes out of the whole way as it went in.
    EXPECT_EQ(getGeneralDecoding("notes.png"), getPixelsAsDecoded());
}

TEST_F(PlainPng, DeclinesDamageAndTheGeneralDecoderJudgesIt) {
    // Says for each file whether the general decoder takes it; the quick one must decline them
    // all. In rows-over.png a row follows the tenth, and palette.png has a palette that its colour
    // type does not need: both still give a picture. In rows-apart.png a text chunk stands between
    // two pieces of the pixel data.
    const std::map<std::string, bool> generalDecoderTakes{
        {"broken-check.png", false}, {"unknown-filter.png", false}, {"rows-short.png", false},
        {"rows-over.png", true},     {"rows-apart.png", false},     {"unknown-critical.png", false},
        {"no-end.png", false},       {"odd-type.png", false},       {"palette.png", true},
    };
    for (const auto& [name, takes] : generalDecoderTakes) {
        EXPECT_THAT(decode(name), testing::IsEmpty()) << name;
        EXPECT_EQ(!getGeneralDecoding(name).empty(), takes) << name;
    }
    // The space grows with the size asked for, so it is the width in the header, 13 against 14,
    // that has to cause the refusal.
    EXPECT_THAT(decode("notes.png", {kSize.width + 1, kSize.height}), testing::IsEmpty());
    // One byte less than the decoder asks for must be refused before anything is written past the
    // end.
    std::vector<std::uint8_t> tooSmall(getPlainPngSpace(kSize) - 1);
    EXPECT_FALSE(decodePlainPng(readScratch("notes.png"), kSize, tooSmall));
}

} // namespace
} // namespace ombrel
