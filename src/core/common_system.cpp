// Work off the main thread, and handing something to another app.
#include "core/build_settings.h"
#include "core/common.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/io/task_pool.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/render_texture.h"
#include "platform/native_bridge.h"

namespace ombrel {

void Common::performAsyncTask(Step task, Step completion) {
    TaskPool::getInstance().runDetached(std::move(task), std::move(completion));
}

void Common::shareWithImage(std::string text, ShareType type) {
    OMBREL_LOG("今からシェアします");
    captureScreenToFile("screenshot.png", [text = std::move(text), type](bool succeeded, const std::string& path) {
        if (!succeeded) {
            OMBREL_LOG("スクショ保存失敗");
            return;
        }
        OMBREL_LOG("スクショ保存成功");
        // Every capture has this name, so the cache would go on showing the last one.
        TextureCache::getInstance().removeTexture(path);
        NativeBridge::openShareMenu(type, text, path);
    });
}

void Common::launchSupportMail(const std::string& body) {
    const std::string subject = localize("Ombrel", "オンブレル");
    Application::openUrl(
        format("mailto:%s?subject=%s&body=%s", settings::kSupportAddress, subject.c_str(), body.c_str()));
}

} // namespace ombrel
