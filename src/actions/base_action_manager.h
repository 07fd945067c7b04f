// This title's scripts. Their storyboards are in title/.
#pragma once

#include "actions/custom_action_manager.h"
#include "engine/base/immortal.h"

namespace ombrel {

/// Holds no state: every call makes its pictures anew, and they stay until their view is rebuilt.
class BaseActionManager : public CustomActionManager {
public:
    static BaseActionManager& getInstance() { return immortal<BaseActionManager>(); }

    using CustomActionManager::backAction;
    using CustomActionManager::showAnswerAction;
    using CustomActionManager::showHintAction;

    // The three stages (stages.cpp).

    int getDefaultBackNum() override;
    /// Opens the door of back `from`, and shows back `to` after a black-out, with the music of the flag's stage.
    static ActionPtr goToNextStage(Node& view, int from, int to, float flagID);

    // What moves on a back by itself (decorations.cpp, particles.cpp), and on hints and answers (replays.cpp).

    void backAction(const std::string& name, int back, Node& view, ShowType showType) override;
    static void createSmoke(Node& view, int back);
    void showHintAction(const std::string& name, Node& picture, ShowType showType) override;
    void showAnswerAction(const std::string& name, Node& picture, ShowType showType) override;

    // Taps on the room view (touches.cpp).

    /// As a position of the compass needle: wherever it points now.
    static constexpr int kPresentPosition = -1;

    void touchAction(const std::string& key, Node& view, const CompletionCallback& done) override;
    static ActionPtr bellAction(Node& view, int index, ShowType showType);
    /// Turns the needle from one of its five positions to another, or once round to the same.
    static ActionPtr needleAction(Node& view, int from, int to, ShowType showType);

    // The item close-up (close_ups.cpp).

    void itemBackAction(const std::string& key, PopUpLayer& closeUp) override;
    void itemAction(const std::string& key, PopUpLayer& closeUp, const CompletionCallback& done) override;

    // Clearing the game without the clear scene (clear.cpp).

    /// Celebrates on the view and records the clear. In the mini game, a tap then shrinks `other` and leaves.
    static void clear(Node& view, Node& other);
};

} // namespace ombrel
