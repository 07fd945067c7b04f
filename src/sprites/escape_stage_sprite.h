// The sprite that every picture of the stage is made from, and the one way in which picture names are resolved.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/sprite.h"

namespace ombrel {

enum class LocalMode;

class EscapeStageSprite : public Sprite {
public:
    /// The blank frame that stands in for a picture that is missing or refused.
    static constexpr const char* kEmptyFileName = "empty.png";

    /// A sprite whose picture is given later.
    static std::shared_ptr<EscapeStageSprite> create() { return std::make_shared<EscapeStageSprite>(); }
    /// Looks for the name, then for its JPEG twin, then, with `allowEmpty`, for the blank frame. Null without any.
    static std::shared_ptr<EscapeStageSprite> createWithSpriteFileName(const std::string& fileName,
                                                                       bool allowEmpty = false);

    /// Sets up where pictures come from in the debug manager's local mode. Runs once, before any picture is made.
    static void prepareLocalTest();
    /// The frame of exactly that name, or null.
    static SpriteFramePtr getSpriteFrameForLocalMode(const std::string& fileName);
    static SpriteFramePtr getSpriteFrameForLocalMode(const std::string& fileName, LocalMode mode);

    /// Resolves the name as the factory does. Also replaces a picture; the old one stays when this fails.
    bool initWithSpriteFileName(const std::string& fileName, bool allowEmpty = false);
    /// Shows the frame of exactly that name. The present picture stays when there is none.
    void setSpriteFileName(const std::string& fileName);
};

} // namespace ombrel
