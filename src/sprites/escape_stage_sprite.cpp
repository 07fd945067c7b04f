// Resolves picture names against the atlases or, for the title's authors, against loose files.
#include "sprites/escape_stage_sprite.h"

#include <vector>

#include "core/common.h"
#include "core/debug_manager.h"
#include "data/escape_data_manager.h"
#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame_cache.h"

namespace ombrel {

namespace {

// Turns a picture name into a sprite frame, taken by name from the frame cache or, in loose-files
// mode, loaded from a file of its own. Preparation comes first, as it loads the debug atlases or
// sets the search folders that later lookups rely on. The factory and a change of picture share
// one path: the exact name, then the JPEG name in the atlas modes, then the blank frame if the
// caller allows it. The local mode is read from the debug manager at each lookup and is not kept
// in the sprite.
std::string toJpegName(const std::string& fileName) {
    const std::string ending = "jpg";
    // Swaps the last three characters without checking what they are: "door.png" keeps "door." and
    // becomes "door.jpg". A name shorter than three characters is kept whole, which also keeps the
    // unsigned subtraction from wrapping round.
    const auto stemLength = fileName.size() >= ending.size() ? fileName.size() - ending.size() : fileName.size();
    return fileName.substr(0, stemLength) + ending;
}

SpriteFramePtr findFrame(const std::string& fileName) {
    if (fileName.empty())
        return nullptr;
    if (auto frame = EscapeStageSprite::getSpriteFrameForLocalMode(fileName))
        return frame;
    OMBREL_LOG("png読み込み失敗");
    // Loose files are matched by their exact name alone, so the JPEG name is not tried for them.
    if (DebugManager::getInstance().getLocalMode() == LocalMode::LooseFiles)
        return nullptr;
    auto frame = EscapeStageSprite::getSpriteFrameForLocalMode(toJpegName(fileName));
    if (!frame)
        OMBREL_LOG("png読み込み失敗");
    return frame;
}

std::vector<std::string> listLooseFolders(const std::string& resourceDir) {
    const std::string packerFolder = "texture_packer";
    std::vector<std::string> folders;
    // The shared root comes before the title's own. Two roots with nine kinds each give 18
    // folders, and the icons make 19.
    for (const auto& root : {packerFolder, packerFolder + "_" + DebugManager::getInstance().getTitleName()}) {
        for (const auto* kind : {"/back", "/supplements", "/item", "/etc", "/animation", "/etc_jpg", "/supplements_jpg",
                                 "/animation_jpg", "/item_jpg"})
            folders.push_back(resourceDir + root + kind);
    }
    folders.emplace_back("LocalResources/icons/icons_png");
    return folders;
}

} // namespace

std::shared_ptr<EscapeStageSprite> EscapeStageSprite::createWithSpriteFileName(const std::string& fileName,
                                                                               bool allowEmpty) {
    return makeWith<EscapeStageSprite>(&EscapeStageSprite::initWithSpriteFileName, fileName, allowEmpty);
}

void EscapeStageSprite::prepareLocalTest() {
    const auto resourceDir = EscapeDataManager::getInstance().getResourceDir();
    switch (DebugManager::getInstance().getLocalMode()) {
    // Nothing is loaded here for the plain atlas mode; its lookups go straight to the frame cache.
    case LocalMode::Atlas:
        break;
    case LocalMode::DebugAtlas:
        OMBREL_LOG("デバッグアトラスを読み込みます");
        Common::addCacheImage(resourceDir + "atlas", AtlasFormat::Png);
        Common::addCacheImage(resourceDir + "atlas_p", AtlasFormat::Png);
        Common::addCacheImage(resourceDir + "atlas_j", AtlasFormat::Jpeg);
        break;
    case LocalMode::LooseFiles:
        OMBREL_LOG("アトラスは使いません");
        FileSystem::getInstance().setSearchPaths(listLooseFolders(resourceDir));
        break;
    }
}

SpriteFramePtr EscapeStageSprite::getSpriteFrameForLocalMode(const std::string& fileName) {
    return getSpriteFrameForLocalMode(fileName, DebugManager::getInstance().getLocalMode());
}

SpriteFramePtr EscapeStageSprite::getSpriteFrameForLocalMode(const std::string& fileName, LocalMode mode) {
    if (mode != LocalMode::LooseFiles)
        return SpriteFrameCache::getInstance().getSpriteFrameByName(fileName);
    // The sprite is a mere means of loading the file. Its frame is handed on and the sprite itself
    // is dropped.
    const auto loose = Sprite::createWithFile(fileName);
    return loose ? loose->getSpriteFrame() : nullptr;
}

bool EscapeStageSprite::initWithSpriteFileName(const std::string& fileName, bool allowEmpty) {
    OMBREL_LOG("生成するSpriteFile名は[%s]", fileName.c_str());
    auto found = findFrame(fileName);
    if (!found && allowEmpty) {
        OMBREL_LOG("empty.pngを使用");
        // The blank frame comes from the cache in every mode, even with loose files. If it is not
        // there either, the result is still false.
        found = SpriteFrameCache::getInstance().getSpriteFrameByName(kEmptyFileName);
    } else if (!found) {
        OMBREL_LOG("[%s]が正しく追加されているか確認してください", fileName.c_str());
    }
    // Also reached with a null frame, which leaves a present picture in place; the return value is
    // what tells the caller of the failure.
    setSpriteFrame(found);
    return found != nullptr;
}

void EscapeStageSprite::setSpriteFileName(const std::string& fileName) {
    setSpriteFrame(getSpriteFrameForLocalMode(fileName));
}

} // namespace ombrel
