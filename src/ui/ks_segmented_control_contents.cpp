// A panel with a row of tabs on top and one page for each.
#include "ui/ks_segmented_control_contents.h"

#include "core/common.h"
#include "ui/ks_segmented_control.h"

namespace ombrel {

std::shared_ptr<KSSegmentedControlContents> KSSegmentedControlContents::create(const std::vector<std::string>& texts,
                                                                               Size size) {
    const float tabHeight = size.height / 10;
    return create(texts, size, {.tabHeight = tabHeight, .gap = tabHeight / 10});
}

bool KSSegmentedControlContents::init(const std::vector<std::string>& texts, Size size, const TabStyle& style) {
    const Color3 pageColor = Common::getColorFromHex(style.pageColor);
    setTextureRect({{}, size});
    setColor(pageColor);

    tabs = KSSegmentedControl::create(texts, {size.width, style.tabHeight},
                                      [this](KSSegmentedControl& row) { onTabTapped(row.getSelectedSegmentIndex()); },
                                      {.normal = Common::getColorFromHex(style.tabColor), .selected = pageColor});
    tabs->setPosition(size.width / 2, size.height - style.tabHeight / 2);
    addChild(tabs);

    const Size pageSize{size.width, size.height - style.tabHeight - style.gap};
    while (pages.size() < texts.size()) {
        const auto& page = pages.emplace_back(Sprite::createRectangle(pageSize, pageColor));
        page->setPosition(pageSize.center());
        addChild(page);
    }
    return true;
}

void KSSegmentedControlContents::setSelectedSegmentIndex(int index) {
    tabs->setSelectedSegmentIndex(index);
    shownIndex = tabs->getSelectedSegmentIndex();
    reloadChildrenVisible(shownIndex);
}

void KSSegmentedControlContents::reloadChildrenVisible(int index) {
    for (int pageIndex = 0; const auto& page : pages)
        page->setVisible(pageIndex++ == index);
}

void KSSegmentedControlContents::setSegmentFontSize(float fontSize) {
    tabs->setFontSize(fontSize);
}

void KSSegmentedControlContents::onTabTapped(int index) {
    const bool accepted = !isSelectableToggle || isSelectableToggle(index);
    setSelectedSegmentIndex(accepted ? index : shownIndex);
    if (onToggleTapped)
        onToggleTapped(index, accepted);
}

} // namespace ombrel
