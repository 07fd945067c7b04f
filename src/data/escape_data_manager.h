// The title file service: where the title's resources and the save files lie, saving, and the title's atlases.
#pragma once

#include <functional>
#include <string>

#include "engine/base/variant.h"

namespace ombrel {

/// Main thread only.
class EscapeDataManager {
public:
    static EscapeDataManager& getInstance();

    // The title's resources, relative to the search paths.

    std::string getTitleName() const;
    std::string getTitleLocalizeName() const { return getTitleName(); }
    std::string getResourceDir() const;
    std::string getResourceDirWithFile(const std::string& file) const;
    std::string getSoundResourceDirWithFile(const std::string& file) const;

    // The writable folder.

    /// Where the save files lie, below the writable folder.
    static constexpr char kSaveFolder[] = "Data/";
    /// The path of a save file. Makes the save folder when that is missing.
    std::string getTitleDataDirWithFile(const std::string& file) const;
    std::string getWritableFileDir(const std::string& name) const;
    void createDirectory(const std::string& path) const;
    /// Removes it in the background.
    void removeDirectory(const std::string& path) const;

    /// Replaces a save file with this map or list, in the background.
    void saveData(const std::string& fileName, const Variant& value);

    // The title's atlases.

    /// Begins to load the pictures of all pages, so that `manageCatheAtlas` need not wait for each in turn.
    void prefetchAtlas() const;
    /// Loads or unloads every page, posting "downloadProgress" on the way, and then calls `done`, if it is set.
    void manageCatheAtlas(bool load, const std::function<void()>& done);
    /// The same from page `index` on, where the PNG pages count before the JPEG pages.
    void operateCathe(int index, int jpegCount, int pngCount, bool load, const std::function<void()>& done);
};

} // namespace ombrel
