// How picture names resolve and how entries place their pictures.
#include "core/debug_manager.h"
#include "engine/io/file_system.h"
#include "sprites/anchor_sprite.h"
#include "support/stage_test.h"

namespace ombrel {
namespace {

using AnchorSpriteTest = StageTest;

// Checks how a picture name finds its frame and how a map entry, together with its options, names,
// places and fades a sprite. Each test registers the pictures it needs, and names left out serve
// as the missing ones. Fractions in an entry are measured against the parent view, and an entry
// whose gate refuses it still yields a sprite, but a disabled one with the blank frame.
TEST_F(AnchorSpriteTest, NameFallsBackToItsJpegTwinAndThenToTheBlankFrame) {
    addPictures({"wall.jpg", "door.png", "door.jpg"});
    EXPECT_TRUE(shows(*EscapeStageSprite::createWithSpriteFileName("door.png"), "door.png"));
    EXPECT_TRUE(shows(*EscapeStageSprite::createWithSpriteFileName("wall.png"), "wall.jpg"));
    // Besides a plain miss, this covers an empty name and one too short to carry an extension that
    // could be swapped.
    for (const auto* missing : {"", "x", "roof.png"}) {
        EXPECT_FALSE(EscapeStageSprite::createWithSpriteFileName(missing));
        EXPECT_TRUE(shows(*EscapeStageSprite::createWithSpriteFileName(missing, true), "empty.png"));
    }

    const auto sprite = EscapeStageSprite::createWithSpriteFileName("door.png");
    sprite->setSpriteFileName("wall.png");
    EXPECT_TRUE(shows(*sprite, "door.png")) << "replacing a picture has no fall-back";
}

TEST_F(AnchorSpriteTest, LooseFilesTakeThePlaceOfTheAtlases) {
    addPictures({"door.png"});
    // The mode has to be set before the local test is prepared. Afterwards door.png is no longer
    // found, although it was registered above.
    DebugManager::getInstance().init({.environment = BuildEnvironment::Debug, .localMode = LocalMode::LooseFiles});
    EscapeStageSprite::prepareLocalTest();
    EXPECT_EQ(FileSystem::getInstance().getSearchPaths().size(), 19u);
    EXPECT_FALSE(EscapeStageSprite::createWithSpriteFileName("door.png"));
}

TEST_F(AnchorSpriteTest, EntryPlacesThePictureByFractionsOfItsParent) {
    addPictures({"a.png"});
    // The view is 600 by 900. x sets the anchor and, without pos_x, the position too: 0.2 gives
    // 120. An opacity of 0.5 is cut from 127.5 to 127, 7 is held at 255, and invisible overrides
    // opacity.
    const struct {
        Map entry;
        Vec2 anchor;
        Vec2 position;
        int opacity;
    } cases[] = {
        {{}, {0.5f, 0.5f}, {300, 450}, 255},
        {{{"x", 0.2f}, {"opacity", 0.5f}}, {0.2f, 0.5f}, {120, 450}, 127},
        {{{"x", 0.2f}, {"pos_x", 0.5f}, {"pos_y", 0.1f}, {"opacity", 7}}, {0.2f, 0.5f}, {300, 90}, 255},
        {{{"invisible", true}, {"opacity", 0.5f}}, {0.5f, 0.5f}, {300, 450}, 0},
    };
    for (const auto& [entry, anchor, position, opacity] : cases) {
        const auto sprite = AnchorSprite::create(entry, view.get(), {.defaultName = "a.png"});
        EXPECT_EQ(sprite->getAnchorPoint(), anchor);
        EXPECT_THAT(sprite->getPosition(), isAt(position.x, position.y));
        EXPECT_EQ(sprite->getOpacity(), opacity);
        EXPECT_EQ(sprite->getScale(), 2);
    }
}

TEST_F(AnchorSpriteTest, EntryChoosesItsPictureUnlessItsGateRefuses) {
    addPictures({"own.png", "default.png", "file.png"});
    const auto nameOf = [](const Map& entry, const AnchorOptions& options) {
        return AnchorSprite::create(entry, nullptr, options)->getName();
    };
    EXPECT_EQ(nameOf({{"name", "own.png"}}, {"default.png"}), "own.png");
    // The default is taken ahead of fileName, which serves in the next case, where no default is
    // given.
    EXPECT_EQ(nameOf({{"name", ""}, {"fileName", "file.png"}}, {"default.png"}), "default.png");
    EXPECT_EQ(nameOf({{"fileName", "file.png"}}, {}), "file.png");

    // Nothing here sets flag 4, so the gate refuses; skipCheck below lets the same entry through.
    const Map gated{{"name", "own.png"}, {"needFlagID", 4}};
    const auto refused = AnchorSprite::create(gated, view.get());
    EXPECT_TRUE(refused->getDisabled());
    EXPECT_TRUE(shows(*refused, "empty.png"));
    EXPECT_EQ(nameOf(gated, {.skipCheck = true}), "own.png");
    // A picture that cannot be found is no refusal, so the sprite stays enabled.
    EXPECT_FALSE(AnchorSprite::create({{"name", "missing.png"}}, view.get())->getDisabled());
}

} // namespace
} // namespace ombrel
