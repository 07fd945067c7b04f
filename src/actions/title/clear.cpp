// Celebrates a clear on the room view itself.
#include <utility>

#include "actions/base_action_manager.h"
#include "actions/title/script.h"
#include "core/audio_manager.h"
#include "core/common.h"
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/menu.h"
#include "screens/clear_scene.h"
#include "screens/escape_loading_scene.h"

namespace ombrel {
namespace {

// Celebrates with music, applause and particles, saves the clear, and then lays unseen tap areas
// over the view. A tap on the large area does something only during the minigame: the other node
// shrinks away, the sounds stop and the title is loaded.
void recordClear() {
    auto& data = DataManager::sharedManager();
    // Must be read before `ClearScene::recordClear`, which could otherwise make a first clear look
    // like a repeated one. The minigame's record needs a game clear from an earlier time.
    const bool clearedBefore = data.isClearStage(records::kClearGame);
    ClearScene::recordClear();
    if (clearedBefore && data.isPlayingMinigame() && !data.isClearStage(records::kClearMinigame))
        data.recordEternalData(records::kClearMinigame, true);
}

void shrinkAndLeave(Node& node) {
    const auto leave = [] {
        Common::stopBgm();
        Common::stopAllSE();
        EscapeLoadingScene::open(LoadingType::ToTitle);
    };
    Script script(node);
    // Leaving is the last step, so the sounds are stopped only after the shrinking and the pause.
    script.sound("up.mp3").then(act::easeInOut(act::scaleTo(1.2f, 0), 1.5f)).wait(0.8f).then(act::call(leave)).play();
}

/// Unseen, and above those added before it.
void addTapArea(Node& view, int index, Vec2 center, Size size, MenuItem::Callback onTap = {}) {
    const auto area = MenuItem::create([index, onTap = std::move(onTap)](MenuItem& item) {
        OMBREL_LOG("メニューアイテムがタッチされました%d", index);
        if (onTap)
            onTap(item);
    });
    area->setContentSize(size);
    area->setPosition(view.getContentSize().at(center));
    const auto menu = Menu::create({area});
    // With the menu at the origin, the area's position counts directly in the view's coordinates.
    menu->setPosition(0, 0);
    view.addChild(menu);
}

} // namespace

void BaseActionManager::clear(Node& view, Node& other) {
    playClearMusic();
    AudioManager::getInstance().playSE("clap.mp3");
    clearParticleAction(view);
    recordClear();

    const Size size = view.getContentSize();
    // Both sides derive from the width, so the area is square in a view of any shape: 1000 wide
    // gives about 240 by 240.
    const Size square = Size{size.width, size.width} * 0.2402f;
    const auto leaveMinigame = [&other](MenuItem& area) {
        if (!DataManager::sharedManager().isPlayingMinigame())
            return;
        // Keeps a second tap from starting the exit again while the node is still shrinking.
        area.setEnabled(false);
        shrinkAndLeave(other);
    };
    addTapArea(view, 0, {0.5f, 0.5f}, size, guarded(other, leaveMinigame));
    // The two squares get no callback, so a tap on them is only logged.
    addTapArea(view, 1, {0.2871f, 0.4505f}, square);
    addTapArea(view, 2, {0.7422f, 0.7578f}, square);
}

} // namespace ombrel
