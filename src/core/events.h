// The names of the custom events that cross from one part of the game to another.
#pragma once

namespace ombrel::events {

/// Carries the ReplaceType as an int.
inline constexpr char kWillChangeBack[] = "willChangeBack";
inline constexpr char kWillShowPopup[] = "willShowPopup";
inline constexpr char kChangeSelectedItemID[] = "changeSelectedItemID";
/// Carries the SideBarType as an int.
inline constexpr char kShowSideBar[] = "showsidebar";
inline constexpr char kReloadItems[] = "reloadItems";
inline constexpr char kFoundMystery[] = "foundMystery";
/// Whatever its text says, it is posted on leaving the foreground.
inline constexpr char kDidEnterBackground[] = "didenterforeground";
inline constexpr char kWillEnterForeground[] = "willenterforeground";
inline constexpr char kShake[] = "notificationkeyshakelistener";
/// Carries the percent done.
inline constexpr char kDownloadProgress[] = "downloadProgress";
inline constexpr char kUnzip[] = "httpsunzip";

// The play scene's bars hear these, for a title with a tutorial to post.
inline constexpr char kPointAtTopBar[] = "topSprite";
/// Carries the index of the button; any other int means the centre arrow.
inline constexpr char kPointAtUnderBar[] = "underSprite";
inline constexpr char kSkipPointing[] = "skip";
/// Carries the seconds in which the buttons fade out.
inline constexpr char kGameClear[] = "gameclear";

} // namespace ombrel::events
