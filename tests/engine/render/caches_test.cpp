// Pictures and sheets on their way from files into the caches, without a renderer.
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/io/file_system.h"
#include "engine/io/task_pool.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/frame_animation.h"
#include "engine/scene/sprite.h"
#include "support/engine_test.h"

namespace ombrel {
namespace {

// The two references name process-wide singletons, not caches that a test owns. The budget checks
// below therefore compare with a figure taken at their start instead of with zero, and a test that
// wants a fresh load removes the picture first.
class PictureFiles : public EngineTest {
protected:
    TextureCache& textures = TextureCache::getInstance();
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
};

// PNG keeps its pixels bit for bit and is compared exactly. JPEG is lossy, so one pixel well
// inside the upper left quarter, away from the colour edges, is checked with a margin of 24.
TEST(ImageFormats, KeepPixelsAndAlpha) {
    Image image = makeQuarters(32, 16);
    const auto jpeg = Image::decode(image.encode(Image::Format::Jpeg));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->getSize(), (PixelSize{32, 16}));
    EXPECT_TRUE(jpeg->isOpaque());
    EXPECT_NEAR(jpeg->at(4, 1).r, 255, 24);
    EXPECT_NEAR(jpeg->at(4, 1).b, 0, 24);

    // Red 128 at alpha 128 is a full red, premultiplied. Divided by its alpha it is 255, and
    // multiplied again it is 128, so it can survive a file that stores straight alpha without a
    // rounding loss.
    image.at(0, 0) = {128, 0, 0, 128};
    const auto png = Image::decode(image.encode());
    ASSERT_TRUE(png);
    EXPECT_THAT(std::vector(png->getPixels().begin(), png->getPixels().end()),
                testing::ElementsAreArray(image.getPixels()));
}

TEST(ImageFormats, TellWhetherTheyAreOpaqueAlsoAfterAChange) {
    Image image = makeQuarters(16, 16);
    const std::string opaquePng = image.encode();
    // The opaque PNG is encoded before this line and the JPEG after it. JPEG has no alpha to
    // store, so it is still expected to come back opaque. 254 is the smallest step away from
    // opaque.
    image.at(3, 3).a = 254;
    for (const auto& [name, file, opaque] : {std::tuple{"jpeg", image.encode(Image::Format::Jpeg), true},
                                             {"opaque png", opaquePng, true},
                                             {"translucent png", image.encode(), false}}) {
        auto decoded = Image::decode(file);
        ASSERT_TRUE(decoded) << name;
        EXPECT_EQ(decoded->isOpaque(), opaque) << name;
        // An answer remembered from decoding must not outlive a write, whether the write goes
        // through `at` or, as below, through `getPixels`.
        decoded->at(0, 0).a = 0;
        EXPECT_FALSE(decoded->isOpaque()) << name;
        decoded->getPixels()[0].a = 255;
        // Index 3 * 16 + 3 = 51 is the pixel (3, 3), whose alpha of 254 the translucent PNG still
        // carries. It has to be raised along with pixel 0 before that picture counts as opaque.
        decoded->getPixels()[std::size_t{3} * 16 + 3].a = 255;
        EXPECT_TRUE(decoded->isOpaque()) << name;
    }
}

TEST(ImageFormats, EveryKindThatAPaintProgramSavesDecodesToTheSameGray) {
    // Gray 102 is 0x66, and the 16-bit 0x6666 is 102 * 257, so it becomes 102 whether the low byte
    // is dropped or the value is divided by 257. The pictures are flat, which leaves JPEG nothing
    // but the mean of a block to store, so the JPEG files are held to the exact value too.
    writeScratch("save.py", R"(
from PIL import Image
gray = Image.new('L', (3, 2), 102)
for mode in 'L', 'LA', 'P', 'RGB': gray.convert(mode).save(mode + '.png')
for mode in 'L', 'RGB': gray.convert(mode).save(mode + '.jpg')
Image.new('I;16', (3, 2), 0x6666).save('deep.png')
)");
    // The test needs a Python with the Pillow library at this path. Without it the assertion ends
    // the test here, before the decoder is tried.
    ASSERT_TRUE(runInScratch("/usr/bin/python3 save.py"));
    for (const char* name : {"L.png", "LA.png", "P.png", "RGB.png", "deep.png", "L.jpg", "RGB.jpg"}) {
        // A file that does not decode is replaced by a blank picture of the same size, so the
        // comparison fails under that file's name and the loop goes on to the others.
        const Image image = Image::decode(readScratch(name)).value_or(Image(3, 2));
        EXPECT_EQ(image.at(2, 1), (Color4{102, 102, 102, 255})) << name;
    }
}

TEST_F(PictureFiles, BadPicturesGiveNullAndOneLogLine) {
    const std::string png = makeQuarters(64, 64).encode();
    const std::string jpeg = makeQuarters(64, 64).encode(Image::Format::Jpeg);
    // The damage sits at different depths. Five bytes of JPEG hold the start marker and the
    // beginning of one segment, but no frame header. In a PNG the width stands at byte 16, after 8
    // bytes of signature and 8 of chunk length and type, and 0x7fffffff is the largest width that
    // the format allows.
    const std::map<std::string, std::string> files{
        {"empty", ""},
        {"text", "no picture"},
        {"cut png", png.substr(0, png.size() / 2)},
        {"cut jpeg", jpeg.substr(0, jpeg.size() - 20)},
        {"jpeg without a frame", jpeg.substr(0, 5)},
        {"absurd width", std::string(png).replace(16, 4, "\x7f\xff\xff\xff")},
    };
    for (const auto& [name, bytes] : files) {
        const std::string path = writeScratch(name, bytes);
        EXPECT_FALSE(Image::decode(bytes)) << name;
        // Exactly one line is asked for, so a failure may neither pass in silence nor be logged
        // again by a second layer on the way up.
        EXPECT_EQ(countLogLines([&] { EXPECT_FALSE(Sprite::createWithFile(path)); }), 1) << name;
    }
    EXPECT_EQ(countLogLines([] { EXPECT_FALSE(Sprite::createWithFile("absent.png")); }), 1);

    // A chunk that claims more than the file holds is refused before the decoder sets memory aside for it.
    std::string claimsTooMuch = png;
    // Byte 33 is where the second chunk starts: 8 bytes of signature and 25 of header chunk
    // (length 4, type 4, data 13, checksum 4). Its first four bytes are its length, which now
    // claims about 2 GB.
    claimsTooMuch.replace(33, 4, "\x7f\xff\xff\xff");
    EXPECT_FALSE(Image::measure(claimsTooMuch));
    EXPECT_TRUE(Image::measure(png));

    // The 20 bytes from 45 on lie inside the data of the second chunk, so the header still reads
    // well and the decoder itself has to fail. Whatever it has to say about that must not reach
    // the error stream.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Image::decode(std::string(png).replace(45, 20, 20, 'x')));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(PictureFiles, APictureThatCannotBeUsedIsToldOnceWithoutTheLog) {
    NoticeRecorder notices;
    const std::string cut = writeScratch("cut.png", makeQuarters(64, 64).encode().substr(0, 100));
    // The second round repeats both failures. The damaged file must still have given one notice,
    // not two, and the absent one none.
    for (int round = 0; round < 2; ++round)
        for (const std::string& file : {cut, std::string("absent.png")})
            EXPECT_FALSE(textures.addImage(file));
    // A missing picture is one that the game may only be trying, and says nothing.
    EXPECT_THAT(notices.take(), testing::ElementsAre(cut + " is not shown: it is damaged, too large, or no PNG or "
                                                           "JPEG picture"));

    // One whose header is sound is found out when it is decoded, now or when it is first drawn.
    std::string png = makeQuarters(64, 64).encode();
    // `replace` changes `png` in place and swaps 20 bytes for 20, so the chunk lengths stay right.
    // The position is 6 bytes into the compressed data, past the 4 letters of the type, which lets
    // measuring succeed and decoding fail.
    const std::string garbled = writeScratch("garbled.png", png.replace(png.find("IDAT") + 10, 20, 20, 'x'));
    const std::size_t before = Texture::getBudgetTaken();
    EXPECT_FALSE(Texture::load(garbled, Texture::Decoding::Now));
    // The room set aside for decoding has to be given back when decoding fails, or each damaged
    // picture would shrink the budget for good.
    EXPECT_EQ(Texture::getBudgetTaken(), before);
    const TexturePtr undecoded = Texture::load(garbled, Texture::Decoding::WhenDrawn);
    ASSERT_TRUE(undecoded);
    // Whether a picture is opaque is known from its pixels, so this question brings on the
    // decoding that was put off. It fails here, which gives the second notice below, and the
    // picture then counts as not opaque.
    EXPECT_FALSE(undecoded->isOpaque());
    EXPECT_THAT(notices.take(),
                testing::ElementsAre(garbled + " is not shown: it is damaged",
                                     garbled + " is not shown: it is damaged, or has changed since it was measured"));
}

TEST_F(PictureFiles, APicturePastTheBudgetIsDrawnBlankUntilAnotherHasGivenItsRoomBack) {
    NoticeRecorder notices;
    // Wide and tall both have 2048 pixels and so need 8192 bytes. The budget set below leaves
    // 9192, enough for one of them and too little for the 16384 of both.
    const std::string wide = writeScratch("wide.png", makeQuarters(64, 32).encode());
    const std::string tall = writeScratch("tall.png", makeQuarters(32, 64).encode());
    const std::string page = writeScratch("page.jpg", makeQuarters(1024, 1024).encode(Image::Format::Jpeg));
    const std::size_t before = Texture::getBudgetTaken();
    // Room for one of the two, at 4 bytes a pixel: what a picture sets aside before it is decoded.
    Texture::setBudget(before + 64 * 32 * 4 + 1000);
    // Blank means a texture that exists but shows nothing. Null gives false here, which is why
    // `first` is asserted on its own before it is tested.
    const auto isBlank = [](const TexturePtr& texture) { return texture && texture->getVisibleBox().isEmpty(); };

    TexturePtr first = textures.addImage(wide);
    ASSERT_TRUE(first);
    EXPECT_FALSE(isBlank(first));
    EXPECT_EQ(Texture::getBudgetTaken(), before + 64 * 32 * 4);
    // It keeps its size, so that what its frames place stays where it was, and takes nothing.
    std::vector<TexturePtr> answers;
    textures.addImageAsync(tall, [&](const TexturePtr& texture) { answers.push_back(texture); });
    frame();
    ASSERT_THAT(answers, testing::SizeIs(1));
    EXPECT_TRUE(isBlank(answers[0]));
    EXPECT_EQ(answers[0]->getSize(), (Size{32, 64}));
    // The blank texture is cached like another, so a second request gets the same one and adds no
    // second notice.
    EXPECT_EQ(textures.addImage(tall), answers[0]);
    EXPECT_EQ(Texture::getBudgetTaken(), before + 64 * 32 * 4);
    EXPECT_THAT(notices.take(), testing::ElementsAre(testing::StartsWith(
                                    tall + " is drawn blank: its 32 x 64 pixels would take the pictures past their")));

    // Whoever still draws a picture keeps its room.
    textures.removeTexture(wide);
    // The cached blank must go too, or the next `addImage` would return it without looking at the
    // budget. The new load is still blank, because `first` keeps the wide picture alive although
    // the cache has let it go.
    textures.removeTexture(tall);
    EXPECT_TRUE(isBlank(textures.addImage(tall)));
    textures.removeTexture(tall);
    // This drops the last reference to the wide picture, and its 8192 bytes return at once. The
    // blank one still held in `answers` counts for nothing.
    first = nullptr;
    EXPECT_EQ(Texture::getBudgetTaken(), before);
    EXPECT_FALSE(isBlank(textures.addImage(tall)));
    textures.removeTexture(tall);

    // A decoded page keeps only what it holds: an opaque one of a million pixels, 2 bytes a pixel.
    Texture::setBudget(before + 1024 * 1024 * 4);
    // `Texture::load` makes a new texture at each call here, so the same page counts once for
    // every load. This one sets aside 4 MiB, the whole budget, and falls to 2 MiB once it is
    // decoded and found opaque.
    const TexturePtr decoded = Texture::load(page, Texture::Decoding::Now);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(Texture::getBudgetTaken(), before + 1024 * 1024 * 2);
    // 2 MiB held and 4 MiB to set aside make 6, more than the 4 allowed, although the page would
    // need just 2 after decoding.
    EXPECT_TRUE(isBlank(Texture::load(page, Texture::Decoding::WhenDrawn)));
    Texture::setBudget(before + 1024 * 1024 * 6);
    // With 6 MiB allowed the sum fits exactly, so a picture that fills the budget to the last byte
    // is still let in. Asking `isOpaque` below decodes it, and its share drops from 4 MiB to 2.
    const TexturePtr measured = Texture::load(page, Texture::Decoding::WhenDrawn);
    EXPECT_EQ(Texture::getBudgetTaken(), before + 1024 * 1024 * 6);
    EXPECT_TRUE(measured->isOpaque());
    EXPECT_EQ(Texture::getBudgetTaken(), before + 1024 * 1024 * 4);
}

TEST_F(PictureFiles, BackgroundLoadsAnswerLaterAndShareTheCache) {
    const std::string path = writeScratch("page.png", makeQuarters(8, 4).encode());
    std::vector<TexturePtr> answers;
    for (const std::string& file : {path, path, std::string("absent.png")})
        textures.addImageAsync(file, [&](const TexturePtr& texture) { answers.push_back(texture); });
    // The work on the pool is finished after this line, yet no answer has come: callbacks wait for
    // the next frame, so they can touch `answers` without a lock.
    TaskPool::getInstance().waitUntilIdle();
    EXPECT_TRUE(answers.empty());
    frame();

    const TexturePtr cached = textures.addImage(path);
    EXPECT_EQ(cached->getSize(), (Size{8, 4}));
    // Loads may finish in either order, so the answers are compared without one. Both requests for
    // the page must have received the very texture that the cache holds.
    EXPECT_THAT(answers, testing::UnorderedElementsAre(cached, cached, nullptr));
    textures.removeTexture(path);
    // `cached` still holds the old texture, so a new one cannot get the same address and the
    // comparison of pointers means something.
    EXPECT_NE(textures.addImage(path), cached);
}

TEST_F(PictureFiles, PicturesDecodedSideBySideAreCachedOnceEach) {
    const std::vector<std::string> files{writeScratch("a.png", makeQuarters(8, 4).encode()),
                                         writeScratch("b.jpg", makeQuarters(6, 6).encode(Image::Format::Jpeg)),
                                         writeScratch("c.png", makeQuarters(2, 4).encode())};
    const std::string cached = writeScratch("cached.png", makeQuarters(4, 4).encode());
    const TexturePtr cachedBefore = textures.addImage(cached);
    // The list mixes a picture that is already cached, one named twice and one that does not
    // exist. None of these may keep the others from being loaded.
    textures.addImages({files[0], cached, files[1], files[0], "absent.png", files[2]});
    for (const std::string& file : files) {
        // With the file gone, `addImage` can succeed only from the cache.
        std::filesystem::remove(file);
        EXPECT_TRUE(textures.addImage(file)) << file;
    }
    // The size tells that each picture was filed under its own name, whichever was decoded first.
    EXPECT_EQ(textures.addImage(files[1])->getSize(), (Size{6, 6}));
    EXPECT_EQ(textures.addImage(cached), cachedBefore);
    EXPECT_FALSE(textures.addImage("absent.png"));
}

TEST_F(PictureFiles, TheMainThreadMayUseTheCacheWhileLoadsAreUnderWay) {
    constexpr int kLoads = 200;
    const std::string path = writeScratch("page.png", makeQuarters(8, 4).encode());
    int loaded = 0;
    for (int round = 0; round < kLoads; ++round) {
        // Removing the picture makes each round load it anew, so the background load and the
        // `addImage` below compete for the same path.
        textures.removeTexture(path);
        for (const std::string& file : {path, std::string("absent.png")})
            textures.addImageAsync(file, [&](const TexturePtr& texture) { loaded += texture ? 1 : 0; });
        EXPECT_TRUE(textures.addImage(path));
        // The search paths change while loads that look up files may still be running. Both the
        // list of paths and the cache must stand being used from two sides.
        FileSystem::getInstance().setSearchPaths({std::to_string(round)});
        Director::getInstance().runFrame(); // unlike `frame`, it does not wait for the loads
    }
    // Loads from the last rounds may still be open. This frame waits for them, so each callback
    // has run before `loaded`, which it holds by reference, goes out of scope.
    frame();
    EXPECT_EQ(loaded, kLoads);
}

TEST_F(PictureFiles, SheetsKeepTheirGoodFramesAndRemoveOnlyTheirOwn) {
    const std::string page = writeScratch("page.png", makeQuarters(64, 64).encode());
    const auto sheet = [](const std::string& name, const std::map<std::string, std::string>& rects) {
        VariantMap entries;
        for (const auto& [frameName, rect] : rects)
            entries.set(frameName, VariantMap{{"frame", rect}});
        return writeScratchList(name, {{"frames", entries}});
    };
    const std::string second = sheet("second.plist", {{"a", "{{0,0},{5,5}}"}, {"b", "{{0,0},{5,5}}"}});
    // The page is 64 x 64, so a frame from 60 to 70 lies partly outside it. The three bad entries
    // share one log line, and the good frame "a", written with spaces, is kept.
    const std::string first = sheet("first.plist", {{"a", "{{2, 4}, {10, 20}}"},
                                                    {"outside", "{{60,0},{10,10}}"},
                                                    {"infinite", "{{0,0},{inf,1e99}}"},
                                                    {"garbled", "{{x"}});
    EXPECT_EQ(countLogLines([&] { frames.addSpriteFramesWithFile(first, page); }), 1);
    // The order matters: "a" is already there from the first sheet, and the second sheet must not
    // replace it. So removing the second sheet takes away "b" and leaves "a" with its size of 10 x
    // 20.
    frames.addSpriteFramesWithFile(second, page);
    for (const char* name : {"outside", "infinite", "garbled"})
        EXPECT_FALSE(frames.getSpriteFrameByName(name)) << name;

    frames.removeSpriteFramesFromFile(second);
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("b"));
    // The three lookups by `getSpriteFrameByName` above leave no entry here. Just the failed
    // creation of a sprite does.
    EXPECT_THAT(FileSystem::getInstance().takeMissing(), testing::ElementsAre("b"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("a")->getContentSize(), (Size{10, 20}));
}

TEST_F(PictureFiles, AFrameAnimationLoopsAndRestoresEachSpritesOwnFrame) {
    const auto wide = [](float width) { return Sprite::createRectangle({width, 1}); };
    // Each frame is known by its width. The null in the middle keeps the frame before it on show
    // for its second, so one loop reads 1, 1, 3 and two loops last 6 seconds.
    const auto action = act::animate({.frames = {wide(1)->getSpriteFrame(), nullptr, wide(3)->getSpriteFrame()},
                                      .frameDelay = 1,
                                      .loops = 2,
                                      .restoresOriginalFrame = true});
    const auto first = add(wide(8));
    const auto second = add(wide(9));
    // One action object runs on two sprites, so the frame to restore has to be kept for each run
    // and not in the action itself.
    first->runAction(action);
    second->runAction(action);
    // Half a second of offset puts each look in the middle of a frame, away from the moment of
    // change. The seventh look, at 6.5 seconds, comes after the end and finds the width of 8
    // restored.
    wait(0.5);
    for (const float width : {1, 1, 3, 1, 1, 3, 8}) {
        EXPECT_EQ(first->getContentSize().width, width);
        wait(1);
    }
    EXPECT_EQ(second->getContentSize().width, 9);
}

} // namespace
} // namespace ombrel
