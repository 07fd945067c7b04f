// A row of equal tabs of which one is selected.
#include "ui/ks_segmented_control.h"

#include "core/theme.h"
#include "engine/base/log.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace ombrel {
namespace {

constexpr SegmentColors kDefaultColors{.normal = {235, 235, 235}, .selected = {84, 202, 196}};
constexpr std::size_t kNormalState = 0;
constexpr std::size_t kSelectedState = 1;
constexpr int kLabelZOrder = 2;
constexpr int kBorderZOrder = 100;
constexpr float kBorderWidth = 2;

Color3 orDefault(Color3 color, Color3 fallback) {
    return color == colors::kBlack ? fallback : color;
}

} // namespace

KSSegmentedControl::~KSSegmentedControl() {
    OMBREL_LOG("トグルボックスが解放されました。");
}

bool KSSegmentedControl::initWithItems(const std::vector<std::string>& texts, Size size, Callback onChange,
                                       SegmentColors tints) {
    callback = std::move(onChange);
    menuSize = size;
    segmentColors = {orDefault(tints.normal, kDefaultColors.normal),
                     orDefault(tints.selected, kDefaultColors.selected)};

    if (!Menu::init(createMenuItems(texts)))
        return false;
    alignItemsHorizontally(0);
    createLabels(texts);
    createBorders();
    return true;
}

std::vector<MenuItemPtr> KSSegmentedControl::createMenuItems(const std::vector<std::string>& texts) {
    const Size size{divide(menuSize.width, static_cast<float>(texts.size())), menuSize.height};
    const auto face = [size](Color3 tint) {
        return MenuItemSprite::create(Sprite::createRectangle(size, tint), nullptr, {});
    };
    std::vector<MenuItemPtr> items;
    for (int index = 0; index < std::ssize(texts); ++index) {
        const auto toggle = MenuItemToggle::create({face(segmentColors.normal), face(segmentColors.selected)},
                                                   [this](MenuItem& item) { onTapThis(item.getTag()); });
        toggle->setTag(index);
        segments.push_back({.toggle = toggle});
        items.push_back(toggle);
    }
    return items;
}

void KSSegmentedControl::createLabels(const std::vector<std::string>& texts) {
    for (auto& [toggle, label] : segments) {
        label = Label::create(texts[toggle->getTag()], fonts::kInterface, menuSize.height / 2);
        label->setTextColor(segmentColors.selected);
        label->setPosition(toggle->getContentSize().center());
        toggle->addChild(label, kLabelZOrder);
    }
}

void KSSegmentedControl::createBorders() {
    for (std::size_t index = 1; index < segments.size(); ++index) {
        const auto border = Sprite::createRectangle({kBorderWidth, menuSize.height});
        border->setPosition(segments[index].toggle->getBoundingBox().minX(), 0);
        addChild(border, kBorderZOrder);
    }
}

void KSSegmentedControl::setSelectedSegmentIndex(int index) {
    if (index < 0 || index >= std::ssize(segments))
        return;
    selectedIndex = index;
    reloadToggles();
}

void KSSegmentedControl::reloadToggles() {
    for (const auto& [toggle, label] : segments) {
        const bool selected = toggle->getTag() == selectedIndex;
        toggle->setSelectedIndex(selected ? kSelectedState : kNormalState);
        label->setTextColor(selected ? segmentColors.normal : segmentColors.selected);
    }
}

void KSSegmentedControl::onTapThis(int index) {
    // The toggle has already moved on, so it is in the selected state only if it was not before.
    const bool changed = segments[index].toggle->getSelectedIndex() == kSelectedState;
    setSelectedSegmentIndex(index);
    if (changed && callback)
        callback(*this);
}

void KSSegmentedControl::setFontSize(float fontSize) {
    for (const Segment& segment : segments)
        segment.label->setFontSize(fontSize);
}

} // namespace ombrel
