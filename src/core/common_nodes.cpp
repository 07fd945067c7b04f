// Walking a tree of nodes, and fitting a label into a width.
#include <algorithm>

#include "core/common.h"
#include "engine/base/log.h"
#include "engine/text/label.h"

namespace ombrel {

void Common::recursive(Node& node, const std::function<void(Node&)>& visit) {
    if (!visit)
        return;
    visit(node);
    // A copy, because the visitor may rearrange the children.
    for (const auto children = node.getChildren(); const auto& child : children)
        recursive(*child, visit);
}

void Common::recursiveCascadeOpacityEnabled(Node& node, bool enabled) {
    recursive(node, [enabled](Node& each) { each.setCascadeOpacityEnabled(enabled); });
}

void Common::sizeFit(Label& label, float width) {
    constexpr float kShrinkFactor = 0.9f;
    constexpr float kSmallestFontSize = 1;
    while (label.getContentSize().width > width && label.getFontSize() > kSmallestFontSize) {
        OMBREL_LOG("調整");
        OMBREL_LOG("%f<%f", width, label.getContentSize().width);
        label.setFontSize(std::max(label.getFontSize() * kShrinkFactor, kSmallestFontSize));
    }
}

} // namespace ombrel
