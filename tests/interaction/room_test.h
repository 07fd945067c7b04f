// A small title, played by touches through the real room view and close-up.
#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "core/events.h"
#include "core/touch_blocker.h"
#include "engine/input/event_dispatcher.h"
#include "interaction/main_sprite.h"
#include "interaction/pop_up_layer.h"
#include "interaction/touch_manager.h"
#include "sprites/animate_layer.h"
#include "support/blank_frames.h"
#include "support/sound_recorder.h"
#include "support/title_test.h"
#include "ui/base_scene.h"

namespace ombrel {

using List = VariantList;
using Map = VariantMap;

/// As much of a play scene as the two views need.
class RoomScene : public BaseScene, public MainSpriteDelegate {
public:
    bool init() {
        initWithColor({});
        changeMainSprite(ReplaceType::None);
        addEventListener(events::kWillChangeBack,
                         [this](const Variant& type) { room->reloadSprite(true, ReplaceType{type.asInt()}); });
        addEventListener(events::kWillShowPopup, [this](const Variant&) {
            const auto layer = PopUpLayer::create([this] { ++closings; });
            layer->show();
            closeUp = layer;
        });
        return true;
    }

    void changeMainSprite(ReplaceType) override {
        removeChild(room);
        room = MainSprite::create({getContentSize().center(), {540, 810}});
        room->delegate = share(*this);
        addChild(room);
    }

    std::shared_ptr<MainSprite> room;
    std::weak_ptr<PopUpLayer> closeUp;
    int closings = 0;
};

class RoomTest : public TitleTest {
protected:
    static constexpr int kButtons = 10;

    /// Lays touch areas side by side, as buttons that each take a tenth of the view's width.
    static List buttons(const List& areas) {
        List row;
        for (const auto& entry : areas) {
            auto area = entry.asMap();
            area.set("x", static_cast<double>(row.size()) / kButtons);
            area.set("width", 1.0 / kButtons);
            area.set("height", 1);
            row.push_back(area);
        }
        return row;
    }
    static Map key(const char* name) { return {{"customActionKey", name}}; }

    /// Starts on back 1, with pictures for backs 1 to 3 and for "item.png".
    void play(const TitleFiles& title) {
        install(title);
        addBlankFrames({data.getBackName(1), data.getBackName(2), data.getBackName(3)}, {200, 300});
        addBlankFrames({"empty.png", "item.png"});
        stage = make<RoomScene>();
        run(stage);
    }

    /// The close-up's panel while there is one, else the room view.
    Node& view() const {
        const auto closeUp = stage->closeUp.lock();
        return closeUp ? static_cast<Node&>(*closeUp->baseSprite) : *stage->room;
    }
    Vec2 pointAt(Vec2 fractions) const { return view().convertToWorldSpace(view().getContentSize().at(fractions)); }
    void tapButton(int button) { tap(pointAt({(static_cast<float>(button) + 0.5f) / kButtons, 0.5f})); }
    /// Taps the buttons in turn, letting each play out.
    void press(std::initializer_list<int> sequence) {
        for (const int button : sequence) {
            tapButton(button);
            settle();
        }
    }
    void settle() {
        wait(3);
        EXPECT_EQ(scene().getChildByName(kTouchBlockerName), nullptr);
        EXPECT_FALSE(TouchManager::getInstance().getIsManagingTouch());
    }
    void openItem(int id) {
        data.addNewItem(id);
        data.setShowingItemID(id);
        EventDispatcher::getInstance().postEvent(events::kWillShowPopup);
        settle();
    }
    bool isSet(float flag) const { return data.getEnableFlagWithFlagID(flag); }
    /// Where the cut-in that is playing shows its picture; empty when none is.
    static std::optional<Rect> getCutInBox() {
        for (const auto& child : scene().getChildren())
            if (dynamic_cast<AnimateLayer*>(child.get()) != nullptr && !child->getChildren().empty())
                return child->getChildren().front()->getBoundingBox();
        return std::nullopt;
    }

    std::shared_ptr<RoomScene> stage;
};

} // namespace ombrel
