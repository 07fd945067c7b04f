// Loads each picture file once.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace ombrel {

/// Names resolve through the search paths. Without a renderer, files are measured and not decoded. Main thread only.
class TextureCache {
public:
    using Callback = std::function<void(const TexturePtr&)>;

    static TextureCache& getInstance();

    /// Null for a missing or malformed file. One that the pictures' budget has no room for is kept as a blank of its
    /// size until it is removed.
    TexturePtr addImage(const std::string& file);
    /// Like `addImage` for each, decoding them side by side.
    void addImages(const std::vector<std::string>& files);
    /// Decodes in the background, several files at a time, which may end in any order. `done` always runs, later and
    /// on the main thread, with null after a failure.
    void addImageAsync(const std::string& file, Callback done = {});
    /// Whoever still holds the texture can go on drawing it.
    void removeTexture(const std::string& file);
    /// A line for each texture and one for their total, for the log, in the bytes that each really takes.
    std::string getDescription() const;

private:
    TexturePtr find(const std::string& path) const;
    TexturePtr keep(const std::string& path, const TexturePtr& texture);
    void startLoads();
    void finishLoad(const std::string& path, const TexturePtr& loaded);

    std::map<std::string, TexturePtr> texturesByPath;
    /// Who waits for each file that is being loaded or is queued.
    std::map<std::string, std::vector<Callback>> waitingByPath;
    std::deque<std::string> queuedPaths;
};

} // namespace ombrel
