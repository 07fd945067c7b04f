// Plays the real game in virtual time.
#include "replay/player.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/launch.h"
#include "data/data_manager.h"
#include "engine/audio/audio_player.h"
#include "engine/base/format.h"
#include "engine/input/event_dispatcher.h"
#include "engine/io/file_system.h"
#include "engine/scene/director.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "engine/widget/scroll_view.h"
#include "engine/window/view.h"
#include "interaction/main_sprite.h"
#include "interaction/pop_up_layer.h"
#include "replay/screen.h"

namespace ombrel {
namespace {

using screen::centerOf;

// Drives the game as a player would and reports what came of it. The constructor launches the game
// and starts to record sounds and host calls; locate, press and select work out where a finger
// goes, and the last two hand that point to tap or drag. takeState writes the game's state as one
// line of JSON and empties the records. The object must stay in place while it lives, because the
// observers hold its address.
const ScrollView* findStrip(const Node& box) {
    for (const Node* node = &box; node != nullptr; node = node->getParent())
        if (const auto* strip = dynamic_cast<const ScrollView*>(node))
            return strip;
    return nullptr;
}

std::vector<std::string> getSetFlags() {
    std::vector<std::string> keys;
    for (const auto& [key, isSet] : DataManager::sharedManager().getFlagMap())
        if (isSet.asBool())
            keys.push_back(key);
    // By number, not by letter: "9" comes before "10".
    std::ranges::sort(keys, {}, [](const std::string& key) { return Variant(key).asFloat(); });
    return keys;
}

} // namespace

Player::Player(const LaunchOptions& options, Graphics graphics) : app(options.size) {
    auto hostOptions = getHostOptions(options);
    hostOptions.observer = [this](const std::string& method) { calls.push_back(method); };
    setUpDevice(options, std::make_shared<DesktopHost>(std::move(hostOptions)));
    Director::getInstance().setView(graphics == Graphics::Offscreen ? View::openOffscreen(options.size)
                                                                    : View::openWithoutRenderer(options.size));
    // Keeps what follows the last slash: "a/b.ogg" becomes "b.ogg". Without a slash, rfind gives
    // npos, and npos + 1 wraps to 0, which keeps the whole name. Set before the launch, so that
    // sounds played during it are recorded too.
    AudioPlayer::getInstance().setObserver(
        [this](const std::string& file, int) { sounds.push_back(file.substr(file.rfind('/') + 1)); });
    app.didFinishLaunching();
    // Overrides in a class derived from Player are not in effect yet while this constructor runs.
    frame(0);
}

Player::~Player() {
    app.shutDown();
    // The observer holds this object's address and must not outlast it.
    AudioPlayer::getInstance().setObserver({});
    Host::setCurrent(nullptr);
}

void Player::settle() {
    // Twice in a row, because one step of an animation may hand over to the next through the main thread.
    bool before = false;
    // The exchange yields the previous answer and stores the new one, which the right side then
    // reads. Answers of false, true, true end the wait at the third check.
    if (!waitUntil([&before] { return std::exchange(before, screen::takesTouches()) && before; }))
        throw std::runtime_error("the game has taken no touches for a minute");
}

Vec2 Player::locate(Area area, Vec2 fractions) const {
    if (area == Area::Window)
        return Director::getInstance().getWinSize().at(fractions);
    NodePtr view;
    if (area == Area::Room)
        view = screen::findTopmost<MainSprite>();
    else if (const auto closeUp = screen::findTopmost<PopUpLayer>())
        view = closeUp->baseSprite;
    if (!view)
        throw std::runtime_error(area == Area::Room ? "no room is shown" : "no item is shown");
    return view->convertToWorldSpace(view->getContentSize().at(fractions));
}

void Player::press(const std::string& name) {
    const auto button = screen::findButton(name);
    if (!button || !Rect{{}, Director::getInstance().getWinSize()}.contains(centerOf(*button)))
        throw std::runtime_error("there is no button '" + name + "' on the screen");
    tap(centerOf(*button));
}

// Each round does one thing: it waits while the strip moves, taps the item if its middle is in
// view, or drags it closer. The box is looked up anew because a drag shifts it. Waiting uses up
// rounds as well, and after 50 the search ends with the error.
void Player::select(int itemID) {
    constexpr int kMostDrags = 50;
    constexpr double kRestTime = 0.3;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const auto box = screen::findButton(format("itemBox_%d", itemID));
        const auto* strip = box ? findStrip(*box) : nullptr;
        if (strip == nullptr)
            break;
        if (strip->isScrolling()) {
            wait(kRestTime);
            continue;
        }
        if (strip->containsWorldPoint(centerOf(*box)))
            return tap(centerOf(*box));
        const Vec2 middle = centerOf(*strip);
        // The finger pulls the item towards the middle: for one on the right of a strip 500 wide,
        // it goes 200 to the left.
        const float reach = strip->getContentSize().width * (centerOf(*box).x > middle.x ? -0.4f : 0.4f);
        // Resting before the finger lifts keeps the strip from flying on.
        std::vector<Vec2> path(static_cast<std::size_t>(kRestTime / kFrameTime), middle + Vec2{reach, 0});
        path.front() = middle;
        drag(path);
    }
    throw std::runtime_error(format("item %d is not in the top bar", itemID));
}

void Player::shake() {
    // Goes through runGame so that a derived class can time the input, as TimedPlayer does.
    runGame([] { EventDispatcher::getInstance().shake(); });
    frame();
}

void Player::setInBackground(bool background) {
    app.setInBackground(background);
    frame();
}

void Player::shoot(const std::string& file) {
    if (Director::getInstance().getView()->getRenderer() == nullptr)
        throw std::runtime_error("the game was launched without graphics");
    // The flush comes before the test, so that a failed write is caught as well as a failed
    // opening.
    if (!(std::ofstream(file, std::ios::binary) << captureScreen().encode() << std::flush))
        throw std::runtime_error("cannot write " + file);
}

std::string Player::takeState() {
    const auto& data = DataManager::sharedManager();
    const nlohmann::ordered_json state{
        {"scene", screen::getSceneName()},
        {"back", data.getNowBack()},
        {"flags", getSetFlags()},
        {"items", data.ownedItemIDs},
        {"selected", data.getSelectedItemID()},
        {"showing", data.getShowingItemID()},
        {"layers", screen::getLayerNames()},
        {"sounds", std::exchange(sounds, {})},
        {"calls", std::exchange(calls, {})},
        {"missing", FileSystem::getInstance().takeMissing()},
    };
    // An indent of -1 keeps everything on one line; bytes that are not valid UTF-8 are replaced
    // instead of raising an exception.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Player::describePlace() {
    const auto seconds = static_cast<long>(getClock().getSeconds());
    const auto scene = screen::getSceneName();
    return format("%s, back %d, %ld min %ld s of virtual time", scene.empty() ? "no scene" : scene.c_str(),
                  DataManager::sharedManager().getNowBack(), seconds / 60, seconds % 60);
}

} // namespace ombrel
