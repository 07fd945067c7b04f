// A lever, lamp or drawer that steps through a run of numbered pictures.
#pragma once

#include <memory>
#include <string>

#include "sprites/part_sprite.h"

namespace ombrel {

class SwitchSprite : public PartSprite {
public:
    /// A switch made for play writes its starting index to its flag, with or without a parent.
    static std::shared_ptr<SwitchSprite> create(const VariantMap& entry, int number, const PartContext& context);
    bool init(VariantMap entry, int number, const PartContext& context);

    /// Steps to the next index, from the highest back to the lowest. A disabled switch only calls back.
    void switching(const StepCallback& callback);
    void switching(const StepCallback& callback, int newIndex, bool playSound = true);
    /// Shows the picture of an index, leaving the index as it is.
    void changeTexture(const StepCallback& callback, int shownIndex);
    /// Rebuilds the overlay pictures that belong to the index.
    void addSupplements();

    std::string getTemporaryKey(ShowType showType) const { return getTemporaryKey(getName(), showType); }
    std::string getTemporaryKey(const std::string& switchName, ShowType showType) const;
    /// Stores the index and answers the key.
    std::string save(ShowType showType = ShowType::Play) const { return save(getTemporaryKey(showType)); }
    std::string save(const std::string& key) const;
    /// Sets and stores the index, leaving the picture as it is.
    void setIndexSave(int newIndex);

    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    int getMinIndex() const { return minIndex; }
    void setMinIndex(int value) { minIndex = value; }
    int getMaxIndex() const { return maxIndex; }
    void setMaxIndex(int value) { maxIndex = value; }
    /// Whether the index is written to its temporary flag.
    bool getMemory() const { return memory; }
    void setMemory(bool value) { memory = value; }

private:
    int findStartingIndex(const VariantMap& entry, const std::string& switchName, const PartContext& context) const;

    int index = 0;
    int minIndex = 0;
    int maxIndex = 0;
    bool memory = true;
    /// Index, then the progress flag that they need, then the list of overlays.
    VariantMap overlays;
};

} // namespace ombrel
