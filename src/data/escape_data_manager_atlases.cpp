// Loads the title's atlas pages one after another, so that frames go on being drawn meanwhile.
#include "core/common.h"
#include "core/debug_manager.h"
#include "core/events.h"
#include "data/escape_data_manager.h"
#include "engine/base/log.h"
#include "engine/render/texture_cache.h"
#include "platform/http_access_manager.h"

namespace ombrel {
namespace {

// Walks through the title's atlas pages, PNG before JPEG, to load or unload them. manageCatheAtlas
// counts the pages and starts operateCathe, which handles one page and then calls itself for the
// next. When loading, that call comes from the page's completion callback; when unloading, it
// comes at once. finishWalk ends the walk and runs the caller's callback. Outside the Atlas mode
// no page is touched.
constexpr char kPngAtlas[] = "atlas_p";
constexpr char kJpegAtlas[] = "atlas_j";

void finishWalk(bool load, const std::function<void()>& done) {
    const auto& textures = TextureCache::getInstance();
    if (load)
        OMBREL_LOG("キャッシュしたデータ情報は「\n%s」", textures.getDescription().c_str());
    else
        OMBREL_LOG("キャッシュした削除後データ情報は「\n%s」", textures.getDescription().c_str());
    if (done)
        done();
}

} // namespace

void EscapeDataManager::prefetchAtlas() const {
    if (DebugManager::getInstance().getLocalMode() != LocalMode::Atlas)
        return;
    for (const auto& [name, format] : {std::pair{kPngAtlas, AtlasFormat::Png}, {kJpegAtlas, AtlasFormat::Jpeg}}) {
        const std::string base = getResourceDirWithFile(name);
        // The pages are counted once per format, in the loop's initialiser. Only pictures are
        // requested here; the walk in operateCathe handles each page's frame list along with its
        // picture.
        for (int number = 0, count = Common::countAtlasFileExist(base, format); number < count; ++number)
            TextureCache::getInstance().addImageAsync(Common::getAtlasPage(base, format, number).picture);
    }
}

void EscapeDataManager::manageCatheAtlas(bool load, const std::function<void()>& done) {
    // Posted before the mode is checked, so listeners start from zero even when there are no pages
    // to handle.
    HttpAccessManager::postNotification(events::kDownloadProgress, 0);
    if (DebugManager::getInstance().getLocalMode() != LocalMode::Atlas) {
        // Callers wait for this callback to go on, so it has to run in this case too.
        if (done)
            done();
        return;
    }
    const int pngCount = Common::countAtlasFileExist(getResourceDirWithFile(kPngAtlas), AtlasFormat::Png);
    const int jpegCount = Common::countAtlasFileExist(getResourceDirWithFile(kJpegAtlas), AtlasFormat::Jpeg);
    OMBREL_LOG("%sのアトラス:pngは%d,jpgは%d", getResourceDir().c_str(), pngCount, jpegCount);
    operateCathe(0, jpegCount, pngCount, load, done);
}

void EscapeDataManager::operateCathe(int index, int jpegCount, int pngCount, bool load,
                                     const std::function<void()>& done) {
    const int total = pngCount + jpegCount;
    // Also ends a walk without pages before any percentage is divided by the total.
    if (index >= total) {
        finishWalk(load, done);
        return;
    }
    const AtlasPage page =
        index < pngCount
            ? Common::getAtlasPage(getResourceDirWithFile(kPngAtlas), AtlasFormat::Png, index)
            : Common::getAtlasPage(getResourceDirWithFile(kJpegAtlas), AtlasFormat::Jpeg, index - pngCount);
    const int next = index + 1;
    if (load) {
        OMBREL_LOG("[%s][%s]をキャッシュします。", page.frameList.c_str(), page.picture.c_str());
        // The captures are copies, including the one of done, since the reference parameter may be
        // gone when the page is ready. The next page is not requested before then.
        Common::addAtlasPageAsync(page, [=, this] {
            // Uses the number of finished pages, so five pages report 20, 40, 60, 80 and 100, and
            // the 100 goes out before the final callback.
            const float percent = 100 * static_cast<float>(next) / static_cast<float>(total);
            HttpAccessManager::postNotification(events::kDownloadProgress, percent);
            operateCathe(next, jpegCount, pngCount, load, done);
        });
    } else {
        OMBREL_LOG("[%s][%s]をキャッシュを削除。", page.frameList.c_str(), page.picture.c_str());
        Common::removeAtlasPage(page);
        OMBREL_LOG("キャッシュをネクストは%d", next);
        // Nests one call per page, so the whole walk and its callback are over before the first
        // call returns.
        operateCathe(next, jpegCount, pngCount, load, done);
    }
    OMBREL_LOG("キャッシュを操作しました");
}

} // namespace ombrel
