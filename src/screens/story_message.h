// The pages of a story, as read from the title's data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/variant.h"

namespace ombrel {

enum class CharaPosition { None, Left, LeftOut, Center, Right };

struct CharacterInfo {
    std::string fileName;
    CharaPosition position = CharaPosition::None;
    /// The names of the pictures that are drawn on it.
    VariantList supplements;
    /// The part of its height that overlaps the band.
    float slideRatio = 0.3f;
};

/// One page. An empty name and an id of 0 stand for none.
struct Message {
    std::string text;
    Color3 backColor = colors::kBlack;
    Color4 textColor = withAlpha(colors::kWhite);
    int backId = 0;
    std::string imageName;
    std::string customActionKey;
    /// In drawing order.
    std::vector<CharacterInfo> characters;
    std::string soundName;
    bool playEndingBGM = false;
    int getItemId = 0;
    /// Whether the title's script plays before the page shows, rather than after.
    bool showAfterAction = false;
};

CharaPosition transformCharaPosition(std::string_view text);
CharacterInfo getCharacterInfo(const VariantMap& entry);
/// Reads a list of `StoryMessage`s, in the device's language.
std::vector<Message> getMessageVector(const VariantList& pages);

} // namespace ombrel
