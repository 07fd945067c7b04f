// Loads each picture file once.
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <latch>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/immortal.h"
#include "engine/io/file_system.h"
#include "engine/io/task_pool.h"
#include "engine/render/renderer.h"
#include "engine/scene/scheduler.h"

namespace ombrel {
namespace {

/// Enough decoders to keep the main thread supplied, few enough that its uploads fit between two steps of a spinner.
constexpr std::size_t kMostLoadsAtOnce = 3;

/// A name that finds no file stays as it is, so that loading reports it.
std::string pathOf(const std::string& file) {
    const std::string path = FileSystem::getInstance().resolve(file);
    return path.empty() ? file : path;
}

Texture::Decoding chooseDecoding() {
    return Renderer::getCurrent() != nullptr ? Texture::Decoding::Now : Texture::Decoding::WhenDrawn;
}

} // namespace

TextureCache& TextureCache::getInstance() {
    return immortal<TextureCache>();
}

TexturePtr TextureCache::addImage(const std::string& file) {
    const std::string path = pathOf(file);
    const TexturePtr cached = find(path);
    return cached ? cached : keep(path, Texture::load(path, chooseDecoding()));
}

void TextureCache::addImages(const std::vector<std::string>& files) {
    std::vector<std::string> paths;
    for (const std::string& file : files)
        if (std::string path = pathOf(file); !find(path) && std::ranges::find(paths, path) == paths.end())
            paths.push_back(std::move(path));
    if (paths.empty())
        return;
    // The first on this thread, the others on the pool's.
    std::vector<TexturePtr> loaded(paths.size());
    // Shared, since a decoder may still be inside `count_down` when the wait is over.
    const auto others = std::make_shared<std::latch>(static_cast<std::ptrdiff_t>(paths.size() - 1));
    const auto decoding = chooseDecoding();
    for (std::size_t i = 1; i < paths.size(); ++i)
        TaskPool::getInstance().runDetached([&loaded, &paths, others, decoding, i] {
            loaded[i] = Texture::load(paths[i], decoding);
            others->count_down();
        });
    loaded[0] = Texture::load(paths[0], decoding);
    others->wait();
    for (std::size_t i = 0; i < paths.size(); ++i)
        keep(paths[i], loaded[i]);
}

void TextureCache::addImageAsync(const std::string& file, Callback done) {
    const std::string path = pathOf(file);
    const auto [waiting, isFirst] = waitingByPath.try_emplace(path);
    if (done)
        waiting->second.push_back(std::move(done));
    if (!isFirst)
        return;
    if (const TexturePtr cached = find(path))
        return Scheduler::getInstance().performInMainThread([=, this] { finishLoad(path, cached); });
    queuedPaths.push_back(path);
    startLoads();
}

void TextureCache::startLoads() {
    while (!queuedPaths.empty() && waitingByPath.size() - queuedPaths.size() < kMostLoadsAtOnce) {
        const std::string path = std::move(queuedPaths.front());
        queuedPaths.pop_front();
        const auto result = std::make_shared<TexturePtr>();
        TaskPool::getInstance().runDetached(
            [=, decoding = chooseDecoding()] { *result = Texture::load(path, decoding); },
            // Moved out, so that the pool's thread is never the last to hold it.
            [=, this] { finishLoad(path, std::exchange(*result, nullptr)); });
    }
}

void TextureCache::finishLoad(const std::string& path, const TexturePtr& loaded) {
    const auto waiting = waitingByPath.extract(path);
    startLoads();
    const TexturePtr texture = keep(path, loaded);
    for (const Callback& done : waiting.mapped())
        done(texture);
}

void TextureCache::removeTexture(const std::string& file) {
    texturesByPath.erase(pathOf(file));
}

std::string TextureCache::getDescription() const {
    constexpr double kBytesPerMegabyte = 1024 * 1024;
    std::string text;
    double total = 0;
    for (const auto& [path, texture] : texturesByPath) {
        const auto [width, height] = texture->getPixelSize();
        const double megabytes = static_cast<double>(texture->getBytesHeld()) / kBytesPerMegabyte;
        text += format("%s: %d x %d, %.2f MB\n", path.c_str(), width, height, megabytes);
        total += megabytes;
    }
    return text + format("%zu textures, %.2f MB", texturesByPath.size(), total);
}

TexturePtr TextureCache::find(const std::string& path) const {
    const auto found = texturesByPath.find(path);
    return found != texturesByPath.end() ? found->second : nullptr;
}

TexturePtr TextureCache::keep(const std::string& path, const TexturePtr& texture) {
    if (!texture)
        return nullptr;
    const TexturePtr& kept = texturesByPath.try_emplace(path, texture).first->second;
    // A whole page takes longer than a frame to upload: better while loading than in the middle of an animation.
    if (Renderer::getCurrent() != nullptr)
        kept->getDriverName();
    return kept;
}

} // namespace ombrel
