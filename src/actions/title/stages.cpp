// The three stages: where a game starts, and the way from one to the next.
#include <memory>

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

// Starts from the general default and lets each stage whose flag is set override it.
int BaseActionManager::getDefaultBackNum() {
    const auto& data = DataManager::sharedManager();
    int back = CustomActionManager::getDefaultBackNum();
    // The later stage must come last, because the last match wins: with flags 26 and 52 both set,
    // back becomes 2 and then 3.
    for (const auto& stage : {kSecondStage, kThirdStage})
        if (data.getEnableFlagWithFlagID(stage.flagID))
            back = stage.firstBack;
    OMBREL_LOG("デフォルト表示haikeidesu%d::%d", back, data.isPlayingMinigame());
    return back;
}

// Makes the room, the door and the next room at once, in that order, so the next room lies over
// the other two. The caller gets the finished steps as one action and has to run it.
ActionPtr BaseActionManager::goToNextStage(Node& view, int from, int to, float flagID) {
    Script script(view);
    const auto room = Kit::createBackView(from, view);
    const auto door = script.picture(supName(from, "open"));
    const auto nextRoom = Kit::createBackView(to, view);
    script.fadeIn(room, 0.5f).wait(0.6f);
    script.then(Kit::createSoundAction("door.mp3")).fadeIn(door, 0.5f).wait(1.0f);
    script.then(Kit::createSoundAction("walk.mp3"));
    // The next stage is there when the dark lifts.
    const auto enter = act::call([nextRoom = std::weak_ptr(nextRoom), flagID] {
        // The action holds the room weakly and does not keep it alive. If it is gone, only the
        // opacity is skipped; music and camera still change.
        if (const auto shown = nextRoom.lock())
            shown->setOpacity(255);
        enterStage(flagID);
    });
    script.inTheDark({.in = 1.0f, .hold = 0.4f, .out = 1.5f, .zOrder = 1}, act::sequence({enter, act::delay(0.6f)}));
    return script;
}

// The whole passage becomes a single step, but its pictures are made on the script's stage as soon
// as this is called.
void walkTo(Script& script, const Stage& stage) {
    script.then(BaseActionManager::goToNextStage(script.stage, stage.doorBack, stage.firstBack, stage.flagID));
}

} // namespace ombrel
