// A row of equal tabs of which one is selected.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/menu.h"

namespace ombrel {

class Label;

/// A tab shows its state's colour behind text in the other. Black stands for the default.
struct SegmentColors {
    Color3 normal = colors::kBlack;
    Color3 selected = colors::kBlack;
};

/// Centred on its position. No tab looks selected until one is set or tapped.
class KSSegmentedControl : public Menu {
public:
    using Callback = std::function<void(KSSegmentedControl&)>;

    static std::shared_ptr<KSSegmentedControl> create(const std::vector<std::string>& texts, Size size,
                                                      Callback onChange, SegmentColors tints = {}) {
        return makeWith<KSSegmentedControl>(&KSSegmentedControl::initWithItems, texts, size, std::move(onChange),
                                            tints);
    }

    ~KSSegmentedControl() override;

    bool initWithItems(const std::vector<std::string>& texts, Size size, Callback onChange, SegmentColors tints);

    int getSelectedSegmentIndex() const { return selectedIndex; }
    /// Does not call back, and does nothing for an index without a tab.
    void setSelectedSegmentIndex(int index);
    void setCallback(Callback onChange) { callback = std::move(onChange); }
    Size getMenuSize() const { return menuSize; }
    void setFontSize(float fontSize);

private:
    struct Segment {
        std::shared_ptr<MenuItemToggle> toggle;
        std::shared_ptr<Label> label;
    };

    std::vector<MenuItemPtr> createMenuItems(const std::vector<std::string>& texts);
    void createLabels(const std::vector<std::string>& texts);
    void createBorders();
    void reloadToggles();
    void onTapThis(int index);

    std::vector<Segment> segments;
    Size menuSize;
    SegmentColors segmentColors;
    Callback callback;
    int selectedIndex = 0;
};

} // namespace ombrel
