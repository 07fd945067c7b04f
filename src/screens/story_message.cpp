// The pages of a story, as read from the title's data.
#include "screens/story_message.h"

#include "core/common.h"
#include "data/data_manager.h"

namespace ombrel {
namespace {

/// Several keys have a second spelling, which wins.
const Variant& pick(const VariantMap& page, std::string_view key, std::string_view winningKey) {
    // Only the key's presence counts: if both spellings are there, the winning one is used even
    // when its value is empty.
    return page[page.has(winningKey) ? winningKey : key];
}

// A name without a colour code comes back as an empty string and gives the fallback.
Color3 getNamedColor(const Variant& name, Color3 fallback) {
    const std::string hex = DataManager::sharedManager().getColorCodeData(name.asString());
    return hex.empty() ? fallback : Common::getColorFromHex(hex);
}

Message readPage(const VariantMap& page) {
    const VariantMap speaker = DataManager::sharedManager().getSpeakerData(page["speakerName"].asString());
    // A known speaker replaces the page as the source of both colours and of characterInfo as a
    // whole, not key by key. If the speaker has no textColorCode, the text is white even when the
    // page names a colour.
    const VariantMap& voice = speaker.empty() ? page : speaker;
    Message message{
        .text = Common::getLocalizeText(page["texts"].asMap()),
        .backColor = getNamedColor(voice["backColorCode"], colors::kBlack),
        .textColor = withAlpha(getNamedColor(voice["textColorCode"], colors::kWhite)),
        .backId = pick(page, "backId", "backID").asInt(),
        .imageName = page["imageName"].asString(),
        .customActionKey = page["customActionKey"].asString(),
        .soundName = pick(page, "soundName", "playSE").asString(),
        .playEndingBGM = page["playEndingBGM"].asBool(),
        .getItemId = pick(page, "getItemId", "getItemID").asInt(),
        .showAfterAction = page["showAfterAction"].asBool(),
    };
    // The single character goes in first, so those from the page's list are drawn over it.
    if (voice.has("characterInfo"))
        message.characters.push_back(getCharacterInfo(voice["characterInfo"].asMap()));
    for (const Variant& entry : page["characterInfos"].asList())
        message.characters.push_back(getCharacterInfo(entry.asMap()));
    return message;
}

} // namespace

// Names must match exactly, in lower case: "leftout" gives LeftOut, while "Left" or an empty text
// gives None.
CharaPosition transformCharaPosition(std::string_view text) {
    using enum CharaPosition;
    constexpr std::pair<std::string_view, CharaPosition> kNames[] = {
        {"left", Left}, {"leftout", LeftOut}, {"center", Center}, {"right", Right}};
    for (const auto& [name, position] : kNames)
        if (name == text)
            return position;
    return None;
}

CharacterInfo getCharacterInfo(const VariantMap& entry) {
    CharacterInfo info{entry["fileName"].asString(), transformCharaPosition(entry["position"].asString()),
                       entry["supplements"].asList()};
    // Tested for presence, so that a missing ratio keeps the default of 0.3 and an explicit 0
    // still counts.
    if (entry.has("slideRatio"))
        info.slideRatio = entry["slideRatio"].asFloat();
    return info;
}

std::vector<Message> getMessageVector(const VariantList& pages) {
    std::vector<Message> messages;
    for (const Variant& page : pages)
        messages.push_back(readPage(page.asMap()));
    return messages;
}

} // namespace ombrel
