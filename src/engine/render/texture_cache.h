// Loads each picture file once.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/render/texture.h"

namespace ombrel {

/// Names resolve through the search paths. Without a renderer, files are measured and not decoded. Main thread only.
class TextureCache {
public:
    static TextureCache& getInstance();

    /// Null for a missing or malformed file.
    TexturePtr addImage(const std::string& file);
    /// Decodes on the task pool. `done` always runs, later and on the main thread, with null after a failure.
    void addImageAsync(const std::string& file, std::function<void(const TexturePtr&)> done);
    /// Whoever still holds the texture can go on drawing it.
    void removeTexture(const std::string& file);
    /// A line for each texture and one for their total, for the log.
    std::string getDescription() const;

private:
    TexturePtr find(const std::string& path) const;
    TexturePtr keep(const std::string& path, const TexturePtr& texture);

    std::map<std::string, TexturePtr> texturesByPath;
};

} // namespace ombrel
