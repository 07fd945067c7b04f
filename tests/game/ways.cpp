// Finding one's way about the game by a player's inputs.
#include "game/ways.h"

#include <stdexcept>

#include "data/data_manager.h"
#include "engine/base/format.h"
#include "replay/screen.h"

namespace ombrel {
namespace {

constexpr int kMostMoves = 40;
constexpr double kPatience = 0.5;

/// Makes moves, each on a settled screen, until the goal is reached.
void moveUntil(Player& player, const std::string& goal, const std::function<bool()>& isReached,
               const std::function<void()>& move) {
    player.settle();
    for (int moves = 0; !isReached(); ++moves) {
        if (moves == kMostMoves)
            throw std::runtime_error("there is no way to " + goal + " from " + player.takeState());
        move();
        player.settle();
    }
}

bool isInOpenRoom() {
    return screen::getSceneName() == "GameScene" && screen::getLayerNames().empty() &&
           !DataManager::sharedManager().getIsShowingSideBar();
}

bool isOnTitle() {
    return screen::getSceneName() == "TitleScene" && screen::getLayerNames().empty();
}

/// One move along the road from the splash, or from the clear scene, by way of the title screen into the room.
void moveOn(Player& player) {
    const auto scene = screen::getSceneName();
    if (scene == "ClearScene" && screen::findButton("HOME"))
        return player.press("HOME");
    if (isOnTitle())
        return player.press("START");
    if (scene == "GameScene" || !screen::getLayerNames().empty())
        player.pressBackKey();
    else
        player.tap(player.locate(Player::Area::Window, {0.5f, 0.5f}));
    player.wait(kPatience);
}

/// The closer view of `outer` that leads to `back`; 0 when `back` does not lie within it.
int findCloserView(int outer, int back) {
    while (back != 0 && DataManager::getBeforeBack(back) != outer)
        back = DataManager::getBeforeBack(back);
    return back;
}

} // namespace

void enterRoom(Player& player) {
    moveUntil(player, "the room", isInOpenRoom, [&] { moveOn(player); });
}

void goToTitle(Player& player) {
    moveUntil(player, "the title screen", isOnTitle, [&] {
        if (!isInOpenRoom())
            return moveOn(player);
        for (const char* button : {"setting_title.png", "home.png", "YES"}) {
            player.press(button);
            player.wait(kPatience);
        }
    });
}

void walkTo(Player& player, int back) {
    const auto& data = DataManager::sharedManager();
    moveUntil(
        player, format("back %d", back), [&] { return isInOpenRoom() && data.getNowBack() == back; },
        [&] {
            if (!isInOpenRoom())
                moveOn(player);
            else if (const int closer = findCloserView(data.getNowBack(), back))
                player.tap(player.locate(Player::Area::Room, findArea("warpID", closer)));
            else
                player.press("arrow_center");
        });
}

Vec2 findArea(std::string_view key, int value) {
    const auto& data = DataManager::sharedManager();
    for (const auto& area : data.getTouchDataArray())
        if (area[key].asInt() == value)
            return screen::getTouchBox(area).center();
    throw std::runtime_error(
        format("back %d has no area with %s %d", data.getNowBack(), std::string(key).c_str(), value));
}

} // namespace ombrel
