// An on/off switch whose thumb slides along a track.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/menu.h"

namespace ombrel {

class Label;
class Sprite;

/// Centred on its position, and off at first. A tap toggles it and then calls back.
class CustomSwitch : public Menu {
public:
    using Callback = std::function<void(CustomSwitch&)>;

    /// Twice as wide as high.
    static std::shared_ptr<CustomSwitch> create(float height, Callback onTap) {
        return create(Size{2 * height, height}, std::move(onTap));
    }
    static std::shared_ptr<CustomSwitch> create(Size switchSize, Callback onTap) {
        return create(switchSize, Size{}, std::move(onTap));
    }
    /// A thumb of no size stands for a round one that fits inside the track.
    static std::shared_ptr<CustomSwitch> create(Size switchSize, Size thumbSize, Callback onTap) {
        return make<CustomSwitch>(switchSize, thumbSize, std::move(onTap));
    }

    ~CustomSwitch() override;

    bool init(Size size, Size thumbSize, Callback onTap);

    bool isOn() const { return on; }
    /// Does not call back.
    void setOn(bool value, bool animated = false);

    void setOnColor(Color3 tint) { setSideColor(onSide, tint); }
    void setOffColor(Color3 tint) { setSideColor(offSide, tint); }
    void setOnOpacity(std::uint8_t value) { setSideOpacity(onSide, value); }
    void setOffOpacity(std::uint8_t value) { setSideOpacity(offSide, value); }
    void setThumbColor(Color3 tint);
    void setOnText(const std::string& text);
    void setOffText(const std::string& text);
    void setTextColor(Color4 textColor);
    void setTextFontSize(float fontSize);
    Size getSwitchSize() const { return switchSize; }
    void setAnimationDuration(float seconds) { animationDuration = seconds; }

private:
    /// How the switch looks in one of its two states.
    struct Side {
        Color3 trackColor;
        std::uint8_t trackOpacity = 255;
        Vec2 thumbPosition;
        std::shared_ptr<Label> label;
    };

    static std::shared_ptr<Sprite> createCornerSp(Size size);
    MenuItemPtr initialSwitchMenuItem(Size thumbSize);
    std::shared_ptr<Label> addLabel(Node& item, float offset) const;
    void onTapThis();
    void switchAnimation(bool animated);
    const Side& getSide(bool state) const { return state ? onSide : offSide; }
    void setSideColor(Side& side, Color3 tint);
    void setSideOpacity(Side& side, std::uint8_t value);

    Callback callback;
    Side onSide{.trackColor = colors::kGreen};
    Side offSide{.trackColor = colors::kGray};
    std::shared_ptr<Sprite> track;
    std::shared_ptr<Sprite> thumb;
    Size switchSize;
    float animationDuration = 0.15f;
    bool on = false;
};

} // namespace ombrel
