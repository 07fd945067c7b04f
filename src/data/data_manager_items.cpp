// The items that the player carries.
#include <algorithm>

#include "core/events.h"
#include "data/data_manager.h"
#include "data/title_files.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "platform/native_bridge.h"

namespace ombrel {
namespace {

// Keeps the carried items as an ordered list of ids in ownedItemIDs. Adding, swapping and removing
// end in itemsDidChange, which saves the list and tells listeners to reload it. For play split
// between two rooms, itemSets holds a list for each, and isRightRoom picks index 1 or 0. Removing
// an item also clears the selection and the enlarged view if they refer to it.
bool eraseFirst(std::vector<int>& ids, int id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end())
        return false;
    ids.erase(found);
    return true;
}

} // namespace

void DataManager::addNewItem(int id) {
    // An item already carried is left alone, with no vibration, save or event.
    if (findItemWithItemID(id)) {
        OMBREL_LOG("すでに持ってるあいてむです");
        return;
    }
    NativeBridge::vibration3D();
    ownedItemIDs.push_back(id);
    itemsDidChange();
}

bool DataManager::changeItemWithIDs(int from, int to) {
    const int index = findItemIndexWithItemID(from);
    if (index < 0 || getItemData(from)["notRemoveByCombine"].asBool())
        return false;
    // The new item takes over the old one's place: swapping 7 for 8 turns 4, 7, 9 into 4, 8, 9.
    ownedItemIDs[index] = to;
    itemsDidChange();
    return true;
}

void DataManager::separateItemWithIDs(int id, const VariantList& parts) {
    removeItemWithID(id);
    for (const auto& part : parts)
        addNewItem(part.asInt());
    itemsDidChange();
}

void DataManager::removeItemWithID(int id, bool fromItemSet) {
    // With fromItemSet the item is taken from the other room's list: index 0 when the player is in
    // the right room, otherwise 1.
    const std::size_t otherRoom = isRightRoom ? 0 : 1;
    if (id == 0 || (fromItemSet && otherRoom >= itemSets.size()))
        return;
    // If the id was not in the list, the selection stays and nothing is saved.
    if (!eraseFirst(fromItemSet ? itemSets[otherRoom] : ownedItemIDs, id))
        return;
    if (id == selectedItemID || id == showingItemID) {
        setSelectedItemID(0);
        showingItemID = 0;
        showingAngle = 0;
    }
    itemsDidChange();
}

// Replaces the carried items with the current room's list. No sets at all means no items, but if
// only this room's set is absent, the carried items stay. The event is posted directly, so the
// item file is not written here.
void DataManager::changeItemForSingleTag() {
    const std::size_t room = isRightRoom ? 1 : 0;
    if (itemSets.empty())
        ownedItemIDs.clear();
    else if (room < itemSets.size())
        ownedItemIDs = itemSets[room];
    setSelectedItemID(0);
    EventDispatcher::getInstance().postEvent(events::kReloadItems);
}

void DataManager::itemsDidChange() const {
    saveItemData();
    EventDispatcher::getInstance().postEvent(events::kReloadItems);
}

int DataManager::findItemIndexWithItemID(int id) const {
    const auto found = std::ranges::find(ownedItemIDs, id);
    return found == ownedItemIDs.end() ? -1 : static_cast<int>(found - ownedItemIDs.begin());
}

void DataManager::setSelectedItemID(int id) {
    selectedItemID = id;
    EventDispatcher::getInstance().postEvent(events::kChangeSelectedItemID);
}

VariantMap DataManager::getItemData(int id) const {
    return getEntry(title_files::kItems, id).asMap();
}

std::string DataManager::getItemPictureName(const VariantMap& item, int angle) {
    // Angle 0 is the unturned item and angle 1 takes the first picture, hence the minus one.
    // Without a picture for the angle, the plain name is used.
    const auto turned = angle > 0 ? item["angles"]["images"].asList()[angle - 1] : Variant();
    return (turned.isNull() ? item["name"] : turned).asString();
}

std::string DataManager::getItemNameFromItemID(int id) const {
    if (id <= 0)
        return {};
    const std::string picture = getItemData(id)["name"].asString();
    // Cuts at the first dot, so "key.png" gives "key". A name without a dot is returned whole.
    return picture.substr(0, picture.find('.'));
}

} // namespace ombrel
