// A hint's picture, enlarged in a wooden frame.
#include "screens/hint_expansion_popup.h"

#include "core/layout.h"
#include "core/user_data_manager.h"
#include "engine/scene/clipping_node.h"
#include "screens/fittings.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

// Shows a given picture enlarged and framed, storing it before the base's init and failing without
// one.
bool HintExpansionPopup::init(NodePtr hint) {
    picture = std::move(hint);
    return picture && CustomAlert::init({}, {}, {});
}

void HintExpansionPopup::createMain() {
    const Size window = getContentSize();
    // Halfway between the banner's top and the window's: 425 for a window of 800 and a banner of
    // 50.
    const float aboveBanner = (window.height + UserDataManager::getInstance().getBannerHeight()) / 2;
    mainPanel = addAt(*this, createGroup(), {window.width / 2, aboveBanner});

    const float width = 0.75f * window.width;
    const auto clip = addClip(*mainPanel, createStencil({width, width * SupplementsManager::getShowAspectRatio()}, {}));
    scaleToWidth(*addAt(*clip, picture, {}), width);
    // The frame hangs on the panel, not on the clip, which would cut off the part that is wider
    // than the picture.
    scaleToWidth(*addAt(*mainPanel, createPicture("woodboard_rectangle.png"), {}), 1.185f * width);
}

} // namespace ombrel
