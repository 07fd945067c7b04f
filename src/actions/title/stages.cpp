// The three stages: where a game starts, and the way from one to the next.
#include "actions/base_action_manager.h"
#include "actions/names.h"
#include "actions/title/storyboards.h"
#include "core/audio_manager.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/base/log.h"

namespace ombrel {
namespace {

void enterStage(float flagID) {
    const auto music = DataManager::getOpeningBgmName(flagID);
    AudioManager::getInstance().playBGM(EscapeDataManager::getInstance().getSoundResourceDirWithFile(music));
    DataManager::sharedManager().resetCamera();
}

} // namespace

int BaseActionManager::getDefaultBackNum() {
    const auto& data = DataManager::sharedManager();
    int back = CustomActionManager::getDefaultBackNum();
    for (const auto& stage : {kSecondStage, kThirdStage})
        if (data.getEnableFlagWithFlagID(stage.flagID))
            back = stage.firstBack;
    OMBREL_LOG("デフォルト表示haikeidesu%d::%d", back, data.isPlayingMinigame());
    return back;
}

ActionPtr BaseActionManager::goToNextStage(Node& view, int from, int to, float flagID) {
    Script script(view);
    const auto room = script.view(from);
    const auto door = script.picture(supName(from, "open"));
    const auto nextRoom = script.view(to);
    script.arrowsOf(from).fadeIn(room, 0).wait(1.1f);
    script.sound("door.mp3").fadeIn(door, 0).wait(1.5f);
    script.sound("walk.mp3");
    script.inTheDark(
        {.in = 1.0f, .hold = 0.4f, .out = 1.5f, .zOrder = 1},
        script.aside().arrowsOf(to).fadeIn(nextRoom, 0).then(act::call([flagID] { enterStage(flagID); })).wait(0.6f));
    return script;
}

void walkTo(Script& script, const Stage& stage) {
    script.then(BaseActionManager::goToNextStage(script.stage, stage.doorBack, stage.firstBack, stage.flagID));
}

} // namespace ombrel
