// A view for scripts to play on, with a title whose puzzles have answers.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "actions/base_action_manager.h"
#include "data/escape_data_manager.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"
#include "support/sound_recorder.h"
#include "support/title_test.h"

namespace ombrel {

using Names = std::vector<std::string>;

class StageTest : public TitleTest {
protected:
    static constexpr Size kView{400, 600};

    StageTest() {
        FileSystem::getInstance().addSearchPath(EscapeDataManager::getInstance().getSoundResourceDirWithFile(""));
    }

    /// A record with one part section, which has that answer.
    static VariantMap puzzle(const char* section, const char* answer, VariantMap gate = {}) {
        gate.set("answer", answer);
        return {{section, VariantMap{{"answer", gate}}}};
    }

    /// Makes these pictures exist, each the size of the view.
    static void provide(const Names& names) {
        for (const auto& name : names)
            SpriteFrameCache::getInstance().addSpriteFrame(name, SpriteFrame::of(nullptr, {{}, kView}));
    }
    /// The same, and puts them on the view.
    void place(const Names& names, Placement placement = kShown) {
        provide(names);
        for (const auto& name : names)
            Kit::createSpriteToCenter(name, *view, placement);
    }
    /// Throws for a child that is not there, which fails the test.
    Node& child(const std::string& name) const {
        const auto found = view->getChildByName(name);
        return found ? *found : throw std::out_of_range("no child " + name);
    }

    /// Runs the action on the view, and lets that much of it pass.
    void start(const ActionPtr& action, double seconds = 0) {
        view->runAction(action);
        frame(0);
        frame(seconds);
    }
    void finish(const ActionPtr& action) { start(action, action->getDuration()); }

    CompletionCallback report() {
        return [this](bool finished) { reports.push_back(finished); };
    }
    /// Plays a key's script to its end, and answers the seconds that took.
    double touch(const std::string& key) {
        title.touchAction(key, *view, report());
        return waitForReport();
    }
    double waitForReport() {
        frame(0);
        int frames = 0;
        for (const auto before = reports.size(); reports.size() == before && view->getNumberOfRunningActions() > 0;) {
            frame();
            ++frames;
        }
        return frames * kFrameTime;
    }

    BaseActionManager& title = BaseActionManager::getInstance();
    SpritePtr view = add(Sprite::createRectangle(kView));
    SoundRecorder sounds;
    std::vector<bool> reports;
};

} // namespace ombrel
