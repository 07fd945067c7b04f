// The side bar's photo album and its camera.
#include "actions/custom_action_manager.h"
#include "core/audio_manager.h"
#include "core/layout.h"
#include "data/data_manager.h"
#include "engine/scene/clipping_node.h"
#include "screens/fittings.h"
#include "screens/side_bar_layer.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

// Picks which album the side bar shows, draws its photo on a wooden panel, and takes new photos.
// The album type and the showing index live in DataManager, so chooseAlbum has to run before
// createPhotoBack, which reads them. pushCamera records the shot there first, then builds a fresh
// panel and swaps it for the old one.
void SideBarLayer::chooseAlbum() {
    auto& data = DataManager::sharedManager();
    // With both albums empty this branch wins and the type becomes Camera; with photos in both,
    // the current type stays.
    if (data.getPhotoIDs(PhotoType::Secondary).empty())
        data.setPhotoType(PhotoType::Camera);
    else if (data.getPhotoIDs(PhotoType::Camera).empty())
        data.setPhotoType(PhotoType::Secondary);
}

void SideBarLayer::createPhotoBack(int back) {
    const auto& data = DataManager::sharedManager();
    // This leaves a strip of barWidth under the window for the camera button. With barWidth 50, a
    // window 300 high and a panel 365 high, the centre is at 17.5: 50 stay free below and 15
    // above.
    const Vec2 center{0, barWidth + (windowSize.height - panelSize.height) / 2};
    photoPanel = createWoodBackSp(center.y);
    const auto window = addClip(*photoPanel, createStencil(windowSize, center));

    if (data.getShowingPhotoIDs().empty()) {
        addAt(*window, Sprite::createRectangle(windowSize, colors::kCream), center);
        const auto invitation =
            addAt(*photoPanel, createText(getMessage("promotePhoto"), panelSize.width / 25), center);
        invitation->setBold(true);
        invitation->sizeToWidth(0.9f * windowSize.width);
    } else {
        const auto photo = addAt(*window, createStagePicture(data.getBackName(back)), center);
        addSupAndBackAction(*photo, back, data.getShowingPhotoIndex());
        scaleToWidth(*photo, windowSize.width);
    }
    addWindowFrame(*photoPanel, center.y);

    const auto camera = createWoodCircleButton("camera.png", [this](MenuItem&) { pushCamera(); });
    camera->setPosition(0, (barWidth - panelSize.height) / 2);
    addMenu(*photoPanel, {camera});
}

void SideBarLayer::addSupAndBackAction(Node& photo, int back, int photoIndex) {
    auto& data = DataManager::sharedManager();
    auto& supplements = SupplementsManager::getInstance();
    const int shownIndex = data.getShowingPhotoIndex();
    // The calls below are not given the index, so it is lent to them through the shared data and
    // put back afterwards. A return between the two would leave the album on another photo.
    data.setShowingPhotoIndex(photoIndex);
    supplements.addSupplementToMain(photo, back, /*withGimmicks=*/true, ShowType::Photo);
    supplements.customBackAction(photo, back, data.getBackData(back)["customActionKey"].asString(), ShowType::Photo);
    data.setShowingPhotoIndex(shownIndex);
}

void SideBarLayer::pushCamera() {
    if (!isAnimated)
        return;
    AudioManager::getInstance().playSE("camera.mp3");

    auto& data = DataManager::sharedManager();
    const int back = data.getNowBack();
    data.setPhotoType(PhotoType::Camera);
    SupplementsManager::getInstance().getCustomActionManager().cameraShotAction(back);
    data.setValueToPhotoMap(back);
    data.addPhotoID(back, PhotoType::Camera);

    // A copy is needed, because createPhotoBack overwrites photoPanel and the swap still has to
    // move the old one.
    const NodePtr oldPanel = photoPanel;
    createPhotoBack(back);
    changeAnimation(oldPanel, photoPanel);
}

} // namespace ombrel
