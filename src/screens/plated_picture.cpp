// A framed picture under a wooden plate, on a wooden wall.
#include "screens/plated_picture.h"

#include "core/layout.h"
#include "core/user_data_manager.h"
#include "platform/banner_bridge.h"
#include "screens/fittings.h"
#include "screens/ombrel_common.h"

namespace ombrel {

// Sizes the plate by the scene's width, gives the picture the height that remains, and stacks the
// two around the middle of the room above the banner.
PlatedPicture addPlatedPicture(Node& scene, const PlatedPictureLayout& layout) {
    const Size window = scene.getContentSize();
    OmbrelCommon::addWoodBoard(scene, window.width, window.center());

    const auto plate = createStagePicture(layout.plate);
    scaleToWidth(*plate, layout.plateWidth * window.width);
    const float plateHeight = plate->getBoundingBox().size.height;

    const auto picture = createStagePicture(layout.picture);
    scaleToHeight(*picture, window.height - BannerBridge::getBannerHeight() - plateHeight);
    // A picture fitted by height can be too wide; it is then fitted by width and becomes lower, so
    // its height is read afterwards.
    if (picture->getBoundingBox().size.width > window.width)
        scaleToWidth(*picture, 0.9f * window.width);
    const float pictureHeight = picture->getBoundingBox().size.height;
    addCentered(*picture, createStagePicture("title_frame.png"))->setLocalZOrder(1);

    const float middle = (window.height + UserDataManager::getInstance().getBannerHeight()) / 2;
    // Half the height of the stack. With a picture of 400, a plate of 100 and an overlap worth 40,
    // it is 230: the picture spans -230 to 170 around the middle, the plate 130 to 230.
    const float reach = (pictureHeight + plateHeight - layout.overlap * plate->getContentSize().height) / 2;
    addAt(scene, picture, {window.width / 2, middle - reach + pictureHeight / 2});
    addAt(scene, plate, {window.width / 2, middle + reach - plateHeight / 2})->setLocalZOrder(1);
    return {plate, picture};
}

} // namespace ombrel
