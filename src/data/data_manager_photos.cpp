// The camera's albums. A photo is a back's number and the named flags that it is drawn again with.
#include <algorithm>

#include "data/data_manager.h"
#include "sprites/slider_sprite.h"
#include "sprites/switch_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

// Stores photos in albums, each with a list of back numbers, a list of flag snapshots and the
// index of the photo on show. The number and the snapshot at the same index belong together, so
// adding a photo changes both lists at the same place. Reading goes through elementAt, which
// answers an index outside the list with an empty value, so an empty album gives photo 0 and a
// snapshot without flags.
template <class T>
T elementAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : T{};
}

} // namespace

void DataManager::setValueToPhotoMap(int back) {
    setValueToPhotoMap(back, "switch");
    setValueToPhotoMap(back, "slider");
}

// Each part saves its own state for the photo. A kind other than the two known ones saves nothing.
void DataManager::setValueToPhotoMap(int /*back*/, std::string_view kind) {
    const auto saveAll = [](const auto& parts) {
        for (const auto& part : parts)
            part->save(ShowType::Photo);
    };
    if (kind == "switch")
        saveAll(SupplementsManager::getInstance().switchSprites);
    else if (kind == "slider")
        saveAll(SupplementsManager::getInstance().sliderSprites);
}

void DataManager::addPhotoID(int back, PhotoType type) {
    // The camera takes the live flags, while another album type takes the secondary maps.
    const FlagSnapshot snapshot = type == PhotoType::Camera
                                      ? FlagSnapshot{temporaryFlagMap, otherFlagMap}
                                      : FlagSnapshot{secondaryTemporaryFlagMap, secondaryOtherFlagMap};
    auto& [photoIDs, snapshots, shown] = album(type);
    snapshots.resize(photoIDs.size()); // `setPhotoIDs` may have put them out of step.
    if (std::ssize(photoIDs) < maxPhotoCount) {
        // New photos go to the front, so index 0 is the newest.
        photoIDs.insert(photoIDs.begin(), back);
        snapshots.insert(snapshots.begin(), snapshot);
    } else if (!photoIDs.empty()) {
        // A full album replaces the photo on show instead of growing. The index is clamped because
        // it may lie outside the list: with three photos, 5 becomes 2.
        const int index = std::clamp(shown, 0, static_cast<int>(photoIDs.size()) - 1);
        photoIDs[index] = back;
        snapshots[index] = snapshot;
    }
}

// Changes each photo with the old number and leaves the snapshots as they were.
void DataManager::changePhotoID(int from, int to, PhotoType type) {
    std::ranges::replace(album(type).photoIDs, from, to);
}

int DataManager::getShowingPhotoID() const {
    return elementAt(album(photoType).photoIDs, getShowingPhotoIndex());
}

DataManager::FlagSnapshot DataManager::getShowingSnapshot() const {
    return elementAt(album(photoType).snapshots, getShowingPhotoIndex());
}

VariantList DataManager::getTemporaryFlagMapOnCameraShot() const {
    return listSnapshots(&FlagSnapshot::temporaryFlags);
}

VariantList DataManager::getOtherFlagMapOnCameraShot() const {
    return listSnapshots(&FlagSnapshot::otherFlags);
}

// The member pointer selects which of the two flag maps is listed. The result has a list per
// album, in album order, and an album without photos still gives an empty list, so positions stay
// aligned.
VariantList DataManager::listSnapshots(VariantMap FlagSnapshot::*flags) const {
    VariantList byAlbum;
    for (const auto& each : albums) {
        VariantList byPhoto;
        for (const auto& snapshot : each.snapshots)
            byPhoto.push_back(snapshot.*flags);
        byAlbum.push_back(byPhoto);
    }
    return byAlbum;
}

void DataManager::setDefaultTOFlagMapVectorOnCameraShot(VariantList& snapshots) {
    snapshots = {VariantList(), VariantList()};
}

void DataManager::resetCamera() {
    // Drops photos, snapshots and shown indexes together, so none of them can refer to an old
    // photo.
    albums = {};
    secondaryTemporaryFlagMap.clear();
    secondaryOtherFlagMap.clear();
}

} // namespace ombrel
