// Reading, posing and drawing a skeleton.
#include "engine/render/pictures.h"
#include "engine/scene/skeleton_node.h"
#include "support/pixel_test.h"

namespace ombrel {
namespace {

// Draws a two-bone figure from a small JSON skeleton and an atlas page of four colours, and reads
// pixels to see where its picture lies. The page is packed turned and trimmed, so position and
// colours together show that both are undone. Broken files of either kind must give null.
constexpr const char* kAtlas = R"(
page.png
size: 20,40
hand
  rotate: true
  xy: 0, 0
  size: 40, 20
  orig: 80, 20
  offset: 40, 0
)";

constexpr const char* kFigure = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}],
    "slots": [{"name": "grip", "bone": "arm", "attachment": "hand"}],
    "skins": [{"name": "default", "attachments": {"grip": {"hand": {"width": 80, "height": 20}}}}],
    "animations": {"wave": {"bones": {"root": {"rotate": [{"angle": 0}, {"time": 2, "angle": 180}]}}}}
})";

class Skeletons : public PixelTest {
protected:
    static std::shared_ptr<SkeletonNode> create(const std::string& json, const std::string& atlas) {
        writeScratch("page.png", makeQuarters(20, 40).encode());
        return SkeletonNode::create(writeScratch("figure.json", json), writeScratch("figure.atlas", atlas));
    }
};

TEST_F(Skeletons, PicturesFollowTheirBones) {
    // The same region is written in two forms of the atlas format, which must give the same
    // picture.
    for (const char* atlas : {kAtlas, "page.png\nhand\nbounds:0,0,40,20\noffsets:40,0,80,20\nrotate:90"}) {
        const auto figure = add(create(kFigure, atlas));
        ASSERT_TRUE(figure);
        figure->setPosition(200, 200);
        // The arm puts the middle of the 80 wide picture at x = 300. Its left 40 points were
        // trimmed away, so only 300 to 340 remains.
        EXPECT_EQ(figure->getBoundingBox(), (Rect{{300, 190}, {40, 20}}));
        EXPECT_THAT(pixelAt(310, 205), looksLike(colors::kBlue));
        EXPECT_THAT(pixelAt(330, 205), looksLike(colors::kRed));

        EXPECT_FALSE(figure->setAnimation("dance"));
        EXPECT_TRUE(figure->setAnimation("wave"));
        figure->advanceAnimation(1);
        // Halfway through the 2 s the root has turned by 90 degrees, which carries (330, 205) to
        // (195, 330).
        EXPECT_THAT(pixelAt(195, 330), looksLike(colors::kRed));
        figure->removeFromParent();
    }
}

TEST_F(Skeletons, BadFilesGiveNullAndOneLogLine) {
    // The second case nests arrays 100,000 deep, and the third has a bone that is its own parent:
    // neither may end in endless or too deep recursion.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{", kAtlas},
        {std::string(100'000, '[') + std::string(100'000, ']'), kAtlas},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", kAtlas},
        {R"({"bones": [{"name": "a", "x": "far"}]})", kAtlas},
        {kFigure, ""},
        {kFigure, "absent.png\nhand"},
        {kFigure, "page.png\nfoot"},
    };
    for (const auto& files : cases)
        EXPECT_EQ(countLogLines([&] { EXPECT_FALSE(create(files.first, files.second)); }), 1) << files.second;
}

} // namespace
} // namespace ombrel
