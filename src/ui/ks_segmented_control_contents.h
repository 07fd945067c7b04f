// A panel with a row of tabs on top and one page for each.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/sprite.h"

namespace ombrel {

class KSSegmentedControl;

struct TabStyle {
    float tabHeight = 0;
    /// Between the tabs and the pages.
    float gap = 0;
    std::string tabColor = "B89C51";
    std::string pageColor = "e7e7e7";
};

/// All pages are visible until a tab is selected.
class KSSegmentedControlContents : public Sprite {
public:
    /// With tabs a tenth of the height.
    static std::shared_ptr<KSSegmentedControlContents> create(const std::vector<std::string>& texts, Size size);
    static std::shared_ptr<KSSegmentedControlContents> create(const std::vector<std::string>& texts, Size size,
                                                              const TabStyle& style) {
        return make<KSSegmentedControlContents>(texts, size, style);
    }

    bool init(const std::vector<std::string>& texts, Size size, const TabStyle& style);

    const std::vector<std::shared_ptr<Sprite>>& getPages() const { return pages; }
    /// Selects the tab and shows its page, without asking or telling the hooks.
    void setSelectedSegmentIndex(int index);
    /// Shows only that page.
    void reloadChildrenVisible(int index);
    void setSegmentFontSize(float fontSize);

    void setOnToggleTapped(std::function<void(int index, bool accepted)> hook) { onToggleTapped = std::move(hook); }
    /// Without this hook every tab can be selected.
    void setIsSelectableToggle(std::function<bool(int index)> hook) { isSelectableToggle = std::move(hook); }

private:
    void onTabTapped(int index);

    std::shared_ptr<KSSegmentedControl> tabs;
    std::vector<std::shared_ptr<Sprite>> pages;
    std::function<void(int, bool)> onToggleTapped;
    std::function<bool(int)> isSelectableToggle;
    int shownIndex = 0;
};

} // namespace ombrel
