// A number between a minus and a plus button, which repeat while they are held.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/menu.h"

namespace ombrel {

class Label;

enum class SpinnerType { Minus, Plus };

/// Centred on its position.
class Spinner : public Menu {
public:
    using Callback = std::function<void(Spinner&)>;
    using LimitCallback = std::function<void(bool reachedMax, int count)>;

    /// `onChange` hears each change by the player, and once more the end of a long press.
    static std::shared_ptr<Spinner> create(Size size, Callback onChange) {
        return make<Spinner>(size, std::move(onChange));
    }

    ~Spinner() override;

    bool init(Size size, Callback onChange);

    int getCount() const { return count; }
    /// Holds the value within the limits. With `notify`, the limit callback hears when it lands on one.
    void setCount(int value, bool notify = false);
    /// One step, as a tap makes it.
    void calculateCount(SpinnerType direction);
    void setUnit(int step) { unit = step; }
    void setMaxCount(int limit);
    void setMinCount(int limit);
    /// Shown in place of the number at that limit, from the next change on.
    void setMaxText(std::string text) { maxText = std::move(text); }
    void setMinText(std::string text) { minText = std::move(text); }
    void setOnReachedLimitCallback(LimitCallback callback) { limitCallback = std::move(callback); }
    /// Whether the present press is a long one.
    bool isPressed() const;
    /// Starts the repeat timer, unless it runs already.
    void startPressed();
    /// Ends the press: the change callback hears the end of a long one.
    void stopPressed();

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;
    /// The repeat timer's tick, with the seconds since the last one.
    virtual void onTouchPressed(float seconds);
    void update(float seconds) override;

private:
    MenuItemPtr createButton(SpinnerType direction, float width);

    std::shared_ptr<Label> countLabel;
    Callback changeCallback;
    LimitCallback limitCallback;
    std::string maxText;
    std::string minText;
    int count = 0;
    int maxCount = 99;
    int minCount = 0;
    int unit = 1;
    /// How long the present press has lasted: the seconds that the repeat timer's ticks have counted.
    float pressedTime = 0;
    bool timerRunning = false;
    /// Seconds since the timer's last tick.
    float sinceTick = 0;
};

} // namespace ombrel
