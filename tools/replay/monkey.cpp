// Random play. Most of it is aimed at buttons and touch areas, since blind taps seldom get far into the game.
#include <algorithm>
#include <optional>
#include <random>

#include "data/data_manager.h"
#include "engine/input/event_dispatcher.h"
#include "interaction/main_sprite.h"
#include "interaction/pop_up_layer.h"
#include "replay/player.h"
#include "replay/screen.h"

namespace ombrel {
namespace {

// Feeds the game a chosen number of random inputs. Each act draws one kind of input by weight;
// those that need a point take it from aim, which looks at what the screen offers at that moment
// and falls back to a point anywhere in the window. The choices come from one seeded generator,
// but where they land also depends on what the game shows.
constexpr std::size_t kDragPoints = 4;
constexpr double kLongestPause = 1.5;

class Monkey {
public:
    Monkey(Player& player, std::uint32_t seed) : player(player), chance(seed) {}

    void act() {
        enum class Input { Tap, Drag, RestingFinger, Pause, BackKey, Shake, Background };
        // The weights add up to 100, so each is a percentage; they stand in the order of the
        // enumerators.
        switch (Input{std::discrete_distribution<int>{58, 8, 5, 24, 3, 1, 1}(chance)}) {
        case Input::Tap:
            return player.tap(aim());
        case Input::Drag: {
            std::vector<Vec2> path(kDragPoints);
            std::ranges::generate(path, [this] { return aim(); });
            return player.drag(path);
        }
        case Input::RestingFinger:
            return actUnderRestingFinger();
        case Input::Pause:
            return pause();
        case Input::BackKey:
            return player.pressBackKey();
        case Input::Shake:
            return player.shake();
        case Input::Background:
            player.setInBackground(true);
            pause();
            return player.setInBackground(false);
        }
    }

private:
    float fraction() { return std::uniform_real_distribution<float>()(chance); }
    void pause() { player.frame(kLongestPause * fraction()); }

    // The act in between may itself rest a finger, so the count gives each a number of its own: 1,
    // then 2 inside it. The inner one lifts first. At 5 in 100, such nesting soon ends.
    void actUnderRestingFinger() {
        const Vec2 place = aim();
        const int finger = ++restingFingers;
        EventDispatcher::getInstance().beginTouch(finger, place);
        act();
        EventDispatcher::getInstance().endTouch(finger, place);
        --restingFingers;
    }

    Vec2 aim() {
        constexpr float kButtonShare = 0.2f;
        constexpr float kTouchAreaShare = 0.55f;
        const float choice = fraction();
        // Below 0.2 a button, from there to 0.75 a touch area, and above that a point anywhere in
        // the window, as when no target is found.
        const auto target = choice < kButtonShare                     ? aimAtButton()
                            : choice < kButtonShare + kTouchAreaShare ? aimAtTouchArea()
                                                                      : std::nullopt;
        return target ? *target : player.locate(Player::Area::Window, {fraction(), fraction()});
    }

    std::optional<Vec2> aimAtButton() {
        const auto buttons = screen::locateButtons();
        return buttons.empty() ? std::nullopt : std::optional(buttons[chance() % buttons.size()]);
    }

    /// Of the close-up or, without one, of the room.
    std::optional<Vec2> aimAtTouchArea() {
        const auto& data = DataManager::sharedManager();
        const bool onItem = screen::findTopmost<PopUpLayer>() != nullptr;
        const auto areas =
            onItem ? data.getItemData(data.getShowingItemID())["touches"].asList() : data.getTouchDataArray();
        // The % below needs a size other than zero, and locate throws when no room is shown.
        if (areas.empty() || !screen::findTopmost<MainSprite>())
            return std::nullopt;
        // The box is in fractions of the view, as locate expects.
        const Rect box = screen::getTouchBox(areas[chance() % areas.size()]);
        return player.locate(onItem ? Player::Area::Item : Player::Area::Room,
                             box.origin + box.size.at({fraction(), fraction()}));
    }

    Player& player;
    /// Its own, so that the game's use of chance does not change the inputs.
    std::mt19937 chance;
    int restingFingers = 0;
};

} // namespace

void Player::monkey(std::uint32_t seed, int count) {
    Monkey monkey(*this, seed);
    for (int done = 0; done < count; ++done)
        monkey.act();
}

} // namespace ombrel
