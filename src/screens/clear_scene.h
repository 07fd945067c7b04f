// The scene that follows the end of the game.
#pragma once

#include <memory>

#include "screens/ombrel_scene.h"

namespace ombrel {

class Label;

/// The long fade from the last room.
inline constexpr Fade kFadeToClearScene{5, colors::kCream};

/// Making one records the clear. It plays no music of its own.
class ClearScene : public OmbrelScene {
public:
    static std::shared_ptr<ClearScene> create() { return make<ClearScene>(); }

    /// Stops the reminders and the play timer, and notes that the game has been cleared.
    static void recordClear();

    bool init();

    /// False until "GAME CLEAR" has faded in.
    bool getIsTouchable() const { return isTouchable; }

protected:
    void onEnterTransitionDidFinish() override;

private:
    static void sendClearData();
    void createSuccessObject();
    void addTouchListener();
    /// Launches one star across the area, which launches the next.
    void showShootingStar(const NodePtr& batch, Rect area);

    std::shared_ptr<Label> gameClearLabel;
    bool isTouchable = false;
};

} // namespace ombrel
