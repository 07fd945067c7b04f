// The hooks through which a title attaches its scripts to views and taps, and the kit that they are built from.
#pragma once

#include <string>

#include "core/types.h"
#include "engine/scene/node.h"

namespace ombrel {

class PopUpLayer;

/// A hook that takes a callback calls it exactly once, unless it is empty: the screen stays blocked until then.
class CustomActionManager {
public:
    CustomActionManager() = default;
    CustomActionManager(const CustomActionManager&) = delete;
    CustomActionManager& operator=(const CustomActionManager&) = delete;
    virtual ~CustomActionManager() = default;

    // Hooks. The keys come from the title's data; one that a hook does not know does nothing.

    /// Decorates a back that has just been drawn. Both forms are called, in this order.
    virtual void backAction(const std::string& /*name*/, int /*back*/, Node& /*view*/) {}
    virtual void backAction(const std::string& /*name*/, int /*back*/, Node& /*view*/, ShowType) {}
    /// Plays the script of a touch area of the room view.
    virtual void touchAction(const std::string& key, Node& view, const CompletionCallback& done);
    virtual void touchBeganAction(const std::string& /*key*/, Node& /*view*/) {}
    virtual void dragAction(const std::string& /*key*/, Node& /*view*/, Vec2 /*point*/) {}
    /// Decorates an item that has just been drawn in the close-up.
    virtual void itemBackAction(const std::string& /*key*/, PopUpLayer& /*closeUp*/) {}
    /// Plays the script of a touch area of the close-up.
    virtual void itemAction(const std::string& key, PopUpLayer& closeUp, const CompletionCallback& done);
    /// Animates a composed hint or answer picture. Both forms are called, in this order.
    virtual void showHintAction(const std::string& /*name*/, Node& /*picture*/) {}
    virtual void showHintAction(const std::string& /*name*/, Node& /*picture*/, ShowType) {}
    virtual void showAnswerAction(const std::string& /*name*/, Node& /*picture*/) {}
    virtual void showAnswerAction(const std::string& /*name*/, Node& /*picture*/, ShowType) {}

    // Builders.

    /// Plays the sound when it runs, except in previews and photos.
    ActionPtr createSoundAction(const std::string& name, ShowType showType = ShowType::Play);
    /// A squash and stretch about the picture's present scale, 2.5 times `time` long.
    ActionPtr createBounceAction(const NodePtr& picture, float time, float amount = 0.1f);
};

} // namespace ombrel
