// Loads and unloads sprite atlases that are split into numbered pages.
#include "core/common.h"
#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace ombrel {
namespace {

// Treats an atlas as a run of numbered pages, each a frame list with its picture, and a page
// counts only when both files exist. Counting, loading at once and removal first collect the whole
// run with findPages. Loading in the background instead probes one page at a time and goes on to
// the next from the callback of the one before. Pictures go to the texture cache and frames to the
// sprite frame cache, so removal has to clear both.
bool probe(const AtlasPage& page) {
    const auto& files = FileSystem::getInstance();
    const bool hasList = files.isFileExist(page.frameList);
    const bool hasPicture = files.isFileExist(page.picture);
    OMBREL_LOG("アトラス%sを調査%d", page.frameList.c_str(), hasList && hasPicture);
    // The first page that is not there ends an atlas, as it should; half a page is a damaged atlas, whose pictures
    // from here on would be blank without a word.
    if (hasList != hasPicture)
        OMBREL_NOTICE("%s is missing, so neither its page nor any later one of its atlas is used",
                      (hasList ? page.picture : page.frameList).c_str());
    return hasList && hasPicture;
}

// The numbers must start at 0 and have no gap: with pages 0, 1 and 3 on disk, this answers two
// pages and never looks at 3.
std::vector<AtlasPage> findPages(const std::string& base, AtlasFormat format) {
    std::vector<AtlasPage> pages;
    for (int number = 0;; ++number) {
        AtlasPage page = Common::getAtlasPage(base, format, number);
        if (!probe(page))
            return pages;
        pages.push_back(std::move(page));
    }
}

} // namespace

// The number follows `base` directly: "icons" with Png and 2 gives "icons2.plist" and
// "icons2.png".
AtlasPage Common::getAtlasPage(const std::string& base, AtlasFormat format, int number) {
    const std::string name = base + std::to_string(number);
    return {name + ".plist", name + (format == AtlasFormat::Png ? ".png" : ".jpg")};
}

bool Common::isAtlasFileExist(const std::string& frameList, const std::string& picture) {
    const auto& files = FileSystem::getInstance();
    return files.isFileExist(frameList) && files.isFileExist(picture);
}

int Common::countAtlasFileExist(const std::string& base, AtlasFormat format) {
    return static_cast<int>(findPages(base, format).size());
}

void Common::addCacheImage(const std::string& base, AtlasFormat format) {
    for (const auto& page : findPages(base, format))
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(page.frameList, page.picture);
}

// Each call handles one page and returns without waiting for it. If `firstPage` is not there,
// `done` runs before the call returns.
void Common::addAsyncCacheImage(const std::string& base, AtlasFormat format, const std::function<void(int)>& progress,
                                const Step& done, int firstPage) {
    // The page number in the name keeps one page's start time from overwriting another's.
    const std::string timer = "addSpriteFrame_" + std::to_string(firstPage);
    startTimeForDebug(timer);
    if (const AtlasPage page = getAtlasPage(base, format, firstPage); probe(page)) {
        // Captures copies, since the caller's `base`, `progress` and `done` may be gone when the
        // picture arrives.
        addAtlasPageAsync(page, [=] {
            // Reported before the next page is requested, so the numbers arrive in ascending
            // order.
            if (progress)
                progress(firstPage);
            addAsyncCacheImage(base, format, progress, done, firstPage + 1);
        });
    } else {
        OMBREL_LOG("アイコンキャッシュしたデータ情報は「\n%s」", TextureCache::getInstance().getDescription().c_str());
        if (done)
            done();
    }
    stopTimeForDebug(timer);
}

void Common::removeSpriteFramesFromFile(const std::string& base, AtlasFormat format) {
    // The pages are found from the files and not from the caches, so `base` and `format` must be
    // those used for loading.
    for (const auto& page : findPages(base, format)) {
        OMBREL_LOG("アトラス%sを削除調査%d::%s", page.frameList.c_str(), true, page.picture.c_str());
        removeAtlasPage(page);
    }
}

// The frames are registered before `done` runs, so `done` may already create sprites from them.
// The lambda owns copies of the page's names, because the load outlives this call.
void Common::addAtlasPageAsync(const AtlasPage& page, Step done) {
    TextureCache::getInstance().addImageAsync(page.picture, [page, done = std::move(done)](const TexturePtr& texture) {
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(page.frameList, texture);
        if (done)
            done();
    });
}

// The texture is filed under the picture's name and the frames under the list's name, hence one
// removal for each.
void Common::removeAtlasPage(const AtlasPage& page) {
    TextureCache::getInstance().removeTexture(page.picture);
    SpriteFrameCache::getInstance().removeSpriteFramesFromFile(page.frameList);
}

} // namespace ombrel
