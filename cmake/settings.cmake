# The settings of a build: its environment, its title, every address, link and ad unit, and what a download may take.
# Each can be changed with -D, and reaches the code as a constant of "core/build_settings.h".

set(OMBREL_ENVIRONMENT 0 CACHE STRING "0: release, 1: developer build, 2: developer build with the debug switches")
set_property(CACHE OMBREL_ENVIRONMENT PROPERTY STRINGS 0 1 2)
if(NOT OMBREL_ENVIRONMENT MATCHES "^[012]$")
    message(FATAL_ERROR "OMBREL_ENVIRONMENT is '${OMBREL_ENVIRONMENT}', but has to be 0, 1 or 2")
endif()

# Declares the cache variable `option`, and the text `settings::<constant>` that holds its value.
macro(text_setting option constant default description)
    set(${option} "${default}" CACHE STRING "${description}")
    string(APPEND text_settings "/// ${description}\ninline constexpr char ${constant}[] = R\"(${${option}})\";\n")
endmacro()

text_setting(OMBREL_TITLE_NAME kTitleName "ombrel" "The word that the title's resource folder is named for")

text_setting(OMBREL_SUPPORT_ADDRESS kSupportAddress "support@example.com" "Where the support mail goes")
text_setting(OMBREL_SOCIAL_LINK kSocialLink "https://example.com/ombrel" "The maker's social-network page")
text_setting(OMBREL_MORE_GAMES_LINK kMoreGamesLink "https://example.com/games" "The page of the maker's other games")
text_setting(OMBREL_NEWS_LINK kNewsLink "https://example.com/news" "The about dialog's first link")
text_setting(OMBREL_PHOTOS_LINK kPhotosLink "https://example.com/photos" "The about dialog's second link")
text_setting(OMBREL_VIDEOS_LINK kVideosLink "https://example.com/videos" "The about dialog's third link")
text_setting(OMBREL_CARRIER_DOMAINS kCarrierDomains "@a.example.com, @b.example.com, @c.example.com"
    "The mail domains of the Japanese carriers, which tend to refuse our replies")
text_setting(OMBREL_MESSAGE_LINK kMessageLink "https://example.com/message?text="
    "The messaging app's link for sending a text, which is appended to it")

text_setting(OMBREL_BANNER_AD kBannerAdUnitId "ads.example.com/banner" "The ad unit of the banner")
text_setting(OMBREL_INTERSTITIAL_AD kInterstitialAdUnitId "ads.example.com/interstitial" "The ad unit of interstitials")
text_setting(OMBREL_APP_OPEN_AD kAppOpenAdUnitId "ads.example.com/app-open" "The ad unit of the app-open ad")
text_setting(OMBREL_REWARD_AD kRewardAdUnitId "ads.example.com/reward" "The ad unit of the rewarded video")
text_setting(OMBREL_SMALL_NATIVE_AD kSmallNativeAdUnitId "" "The ad unit of native ads in the small layout")
text_setting(OMBREL_BIG_NATIVE_AD kBigNativeAdUnitId "" "The ad unit of native ads in the big layout")
text_setting(OMBREL_PANEL_ADS kPanelAdUnitIds "a_small= a_big= b_small= b_big= c_small= c_big="
    "The ad unit of each panel, as name=id with spaces between")

# Declares the cache variable `option`, a whole number, and the constant `settings::<constant>` that holds it.
macro(number_setting option constant default description)
    set(${option} "${default}" CACHE STRING "${description}")
    if(NOT ${option} MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${option} is '${${option}}', but has to be a whole number")
    endif()
    string(APPEND number_settings
        "/// ${description}\ninline constexpr unsigned long long ${constant} = ${${option}}ULL;\n")
endmacro()

# A title's resources come to some 50 MB; this leaves them room to grow fivefold.
number_setting(OMBREL_ARCHIVE_BUDGET kArchiveBudget 268435456
    "The most bytes that one downloaded archive may unpack to, all its files together")

# This title's atlas pages take some 300 MB decoded, all of them at once, and its other pictures little more.
number_setting(OMBREL_PICTURE_BUDGET kPictureBudget 1073741824
    "The most bytes that the pictures from files, the atlas pages above all, may take decoded, all together")

set(OMBREL_GENERATED ${PROJECT_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${OMBREL_GENERATED}/core/build_settings.h @ONLY CONTENT [[
// Generated from cmake/settings.cmake.
#pragma once

namespace ombrel::settings {

inline constexpr int kEnvironment = @OMBREL_ENVIRONMENT@;
@text_settings@
@number_settings@
} // namespace ombrel::settings
]])
