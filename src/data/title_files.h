// The names of the property lists that a title is made of.
#pragma once

namespace ombrel::title_files {

inline constexpr char kBacks[] = "back.plist";
inline constexpr char kItems[] = "item.plist";
inline constexpr char kFlags[] = "flag.plist";
inline constexpr char kTouches[] = "touch.plist";
inline constexpr char kAnimations[] = "animation.plist";
inline constexpr char kMinigame[] = "minigame.plist";
inline constexpr char kStories[] = "story.plist";
inline constexpr char kSpeakers[] = "speaker.plist";
inline constexpr char kPanelAds[] = "panelAd.plist";
inline constexpr char kOtherStrings[] = "otherStrings.plist";

} // namespace ombrel::title_files
