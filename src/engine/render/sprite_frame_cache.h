// The frames of the loaded sprite sheets, by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite_frame.h"

namespace ombrel {

/// Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    /// Adds the frames of a sheet's property list (format 2 or 3). A name that is taken keeps its frame. A bad list or
    /// a null texture adds nothing.
    void addSpriteFramesWithFile(const std::string& listFile, const TexturePtr& texture);
    void addSpriteFramesWithFile(const std::string& listFile, const std::string& pictureFile);
    /// Removes the frames that this list added.
    void removeSpriteFramesFromFile(const std::string& listFile);
    /// Replaces any frame of that name.
    void addSpriteFrame(const std::string& name, SpriteFrame frame);

    /// Null when there is none.
    SpriteFramePtr getSpriteFrameByName(std::string_view name) const;

private:
    struct Entry {
        SpriteFramePtr frame;
        std::string listPath;
    };

    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace ombrel
