// Paged atlases, and the walk through the title's pages.
#include <filesystem>

#include <gmock/gmock.h>

#include "core/common.h"
#include "core/debug_manager.h"
#include "core/events.h"
#include "data/escape_data_manager.h"
#include "engine/io/file_system.h"
#include "engine/render/image.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "support/log_recorder.h"
#include "support/title_test.h"

namespace ombrel {
namespace {

using testing::ElementsAre;

// Builds tiny atlas pages in the install folder and reads how a load walks them from the order of
// entries in one vector. The listener appends the value of each download progress event and
// reportDone appends "done", so `reports` shows both the steps and the moment of the end. Loading
// runs in the background, so a test waits before it compares; unloading has finished by the time
// its call returns. A page needs its plist and its picture, and most cases differ in which of the
// two is absent or bad.
class PagedAtlases : public TitleTest {
protected:
    PagedAtlases() {
        // A title of the test's own, so that the real title's pages do not count.
        DebugManager::getInstance().init({.titleName = "paged"});
        scene().addEventListener(events::kDownloadProgress, [this](const Variant& value) { reports.push_back(value); });
    }

    /// The page holds one frame, which has the page's name.
    void addPage(const std::string& name, Image::Format format, int side = 4) const {
        // The frame stays 4 by 4 at the origin whatever `side` is, so a 512 picture can strain the
        // budget while its frame keeps a small size to compare.
        const VariantMap frame{{"frame", "{{0,0},{4,4}}"}, {"offset", "{0,0}"}, {"sourceSize", "{4,4}"}};
        const std::string base = files.getResourceDirWithFile(name);
        installFile(base + ".plist",
                    VariantMap{{"frames", VariantMap{{name, frame}}}, {"metadata", VariantMap{{"format", 2}}}});
        // The extension follows the format, so a page can have a valid plist and still lack the
        // picture that an atlas of the other format looks for.
        FileSystem::getInstance().write(installDir() / (base + (format == Image::Format::Png ? ".png" : ".jpg")),
                                        Image(side, side, withAlpha(colors::kRed)).encode(format));
    }
    static bool isLoaded(const char* page) { return !!SpriteFrameCache::getInstance().getSpriteFrameByName(page); }

    EscapeDataManager& files = EscapeDataManager::getInstance();
    std::vector<Variant> reports;
    const std::function<void()> reportDone = [this] { reports.emplace_back("done"); };
};

TEST_F(PagedAtlases, AnAtlasEndsAtItsFirstIncompletePage) {
    // Page a3 is complete, but a2 has only a .jpg, so the PNG atlas ends after a1 and a3 is not
    // reached.
    for (const char* page : {"a0", "a1", "a3"})
        addPage(page, Image::Format::Png);
    addPage("a2", Image::Format::Jpeg);
    const std::string base = files.getResourceDirWithFile("a");

    // This callback gets the index of the page, not a percentage, hence 0 and 1 below.
    const auto reportPage = [this](int page) { reports.emplace_back(page); };
    Common::addAsyncCacheImage(base, AtlasFormat::Png, reportPage, reportDone);
    wait(0.2);
    EXPECT_THAT(reports, ElementsAre(0, 1, "done"));
    EXPECT_TRUE(isLoaded("a1"));

    Common::removeSpriteFramesFromFile(base, AtlasFormat::Png);
    EXPECT_FALSE(isLoaded("a0") || isLoaded("a1"));
    // The load without callbacks stops at the same page and has its frames ready on return, so no
    // wait is needed.
    Common::addCacheImage(base, AtlasFormat::Png);
    EXPECT_TRUE(isLoaded("a0") && isLoaded("a1"));
    EXPECT_FALSE(isLoaded("a2") || isLoaded("a3"));
}

TEST_F(PagedAtlases, TheTitleLoadsPageByPagePastABrokenPicture) {
    addPage("atlas_p0", Image::Format::Png);
    addPage("atlas_p1", Image::Format::Png);
    addPage("atlas_j0", Image::Format::Jpeg);
    // The picture still exists but now holds an empty map, so the page counts as present and fails
    // only when it is decoded.
    installFile(files.getResourceDirWithFile("atlas_p1.png"), VariantMap());

    files.manageCatheAtlas(true, reportDone);
    wait(0.2);
    // Three pages over both atlases make steps of a third: 0 before the first, then 33.3, 66.7 and
    // 100. The broken page takes its step too.
    EXPECT_THAT(reports, ElementsAre(0, 100 / 3.f, 200 / 3.f, 100.f, "done"));
    EXPECT_TRUE(isLoaded("atlas_p0") && isLoaded("atlas_j0"));

    reports.clear();
    files.manageCatheAtlas(false, reportDone);
    EXPECT_THAT(reports, ElementsAre(0, "done"));
    EXPECT_FALSE(isLoaded("atlas_p0") || isLoaded("atlas_j0"));
}

TEST_F(PagedAtlases, APagePastTheBudgetIsDrawnBlankWithANoticeAndTheWalkGoesOn) {
    NoticeRecorder notices;
    addPage("atlas_p0", Image::Format::Png);
    addPage("atlas_p1", Image::Format::Png, 512);
    addPage("atlas_j0", Image::Format::Jpeg);
    // The limit is set relative to what is already taken, so textures that are alive before the
    // test do not matter. The 262144 left over hold the two small pages but not the 512 one.
    Texture::setBudget(Texture::getBudgetTaken() + 512 * 512);

    files.manageCatheAtlas(true, reportDone);
    wait(0.2);
    EXPECT_THAT(reports, ElementsAre(0, 100 / 3.f, 200 / 3.f, 100.f, "done"));
    EXPECT_TRUE(isLoaded("atlas_p0") && isLoaded("atlas_j0"));
    // Its frames keep their sizes, so that the buttons drawn from them can still be found and touched.
    const auto blank = SpriteFrameCache::getInstance().getSpriteFrameByName("atlas_p1");
    ASSERT_TRUE(blank);
    // The size comes from the plist's sourceSize, so it does not depend on the picture.
    EXPECT_EQ(blank->originalSize, (Size{4, 4}));
    EXPECT_TRUE(blank->texture->getVisibleBox().isEmpty());
    EXPECT_THAT(notices.take(), ElementsAre(testing::AllOf(testing::HasSubstr("atlas_p1.png is drawn blank"),
                                                           testing::HasSubstr("past their budget"))));
}

TEST_F(PagedAtlases, HalfAPageIsToldAndEndsItsAtlas) {
    NoticeRecorder notices;
    addPage("atlas_p0", Image::Format::Png);
    addPage("atlas_p1", Image::Format::Png);
    addPage("atlas_p2", Image::Format::Png);
    // Only the plist of p1 is left. Unlike a picture that cannot be decoded, an absent one ends
    // the atlas, so p2 is not counted and the single page p0 jumps from 0 to 100.
    std::filesystem::remove(installDir() / files.getResourceDirWithFile("atlas_p1.png"));

    files.manageCatheAtlas(true, reportDone);
    wait(0.2);
    EXPECT_THAT(reports, ElementsAre(0, 100.f, "done"));
    EXPECT_THAT(notices.take(), ElementsAre(files.getResourceDirWithFile("atlas_p1.png") +
                                            " is missing, so neither its page nor any later one of its atlas is used"));
}

TEST_F(PagedAtlases, WithNothingToLoadTheWalkIsDoneAtOnce) {
    files.manageCatheAtlas(true, reportDone);
    addPage("atlas_p0", Image::Format::Png);
    // A page exists by now, so it is the loose files mode that leaves the second walk nothing to
    // load.
    DebugManager::getInstance().init(
        {.environment = BuildEnvironment::Debug, .localMode = LocalMode::LooseFiles, .titleName = "paged"});
    files.manageCatheAtlas(true, reportDone);
    EXPECT_THAT(reports, ElementsAre(0, "done", 0, "done"));
}

} // namespace
} // namespace ombrel
