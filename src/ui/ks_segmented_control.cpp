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
    segmentColors = {orDefault(tints.normal, kDefaultColors.normal), orDefault(tints.selected, kDefaultColors.selected)};

    const Size segmentSize{divide(size.width, static_cast<float>(texts.size())), size.height};
    std::vector<MenuItemPtr> items;
    for (const std::string& text : texts) {
        segments.push_back(createSegment(text, segmentSize, static_cast<int>(segments.size())));
        items.push_back(segments.back().toggle);
    }
    if (!Menu::init(items))
        return false;
    alignItemsHorizontally(0);
    createBorders();
    return true;
}

KSSegmentedControl::Segment KSSegmentedControl::createSegment(const std::string& text, Size size, int index) {
    const auto face = [size](Color3 tint) {
        return MenuItemSprite::create(Sprite::createRectangle(size, tint), nullptr, {});
    };
    const auto toggle = MenuItemToggle::create({face(segmentColors.normal), face(segmentColors.selected)},
                                               [this](MenuItem& item) { onTapThis(item.getTag()); });
    toggle->setTag(index);

    const auto label = Label::create(text, fonts::kInterface, size.height / 2);
    label->setTextColor(segmentColors.selected);
    label->setPosition(size.center());
    toggle->addChild(label, kLabelZOrder);
    return {toggle, label};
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
