// The build environment, and the switches and shortcuts of developer builds.
#pragma once

#include <string>
#include <vector>

#include "core/build_settings.h"

namespace ombrel {

enum class BuildEnvironment {
    Release,
    /// Sends its analytics under debug names.
    Development,
    /// Has the debug switches, the shortcuts and the timing logs.
    Debug,
};

/// Where stage pictures come from.
enum class LocalMode { Atlas, DebugAtlas, LooseFiles };

/// What a developer edits. A release ignores everything here but the title's name.
struct DebugConfig {
    BuildEnvironment environment = BuildEnvironment{settings::kEnvironment};
    LocalMode localMode = LocalMode::Atlas;
    bool skipInterstitial = false;
    std::string titleName = settings::kTitleName;

    bool silenced = false;
    bool forcedIcon = false;
    bool proceedsToNextFlag = false;
    bool opensHints = true;
    bool showsDebugSprite = true;

    /// The back that play starts on, or 0.
    int debugNowBack = 3;
    /// The progress that play starts with. Both ranges include their ends.
    double debugFlagFrom = 1;
    double debugFlagTo = 75;
    std::vector<double> debugEnableFlags;
    std::vector<double> debugDisableFlags;
    int debugItemFrom = 1;
    int debugItemTo = 0;
    std::vector<int> debugItems;
};

class DebugManager {
public:
    static DebugManager& getInstance();

    DebugManager() { init(); }
    /// The game keeps the build's own configuration; tests hand in another.
    void init(DebugConfig value = {});
    /// In a release, takes back what only a developer may set.
    void setDebugPropertyForEnvironment();

    BuildEnvironment getEnvironment() const { return config.environment; }
    LocalMode getLocalMode() const { return config.localMode; }
    bool getSkipInterstitial() const { return config.skipInterstitial; }
    const std::string& getTitleName() const { return config.titleName; }

    // Switches, all off outside BuildEnvironment::Debug.

    /// Turns `flag` off outside BuildEnvironment::Debug.
    void setValueForEnvironment(bool& flag) const { flag = flag && isDebug(); }
    /// Whether the click sounds are off.
    bool isSilenced() const { return read(config.silenced); }
    bool forceDisplayIcon() const { return read(config.forcedIcon); }
    /// The number of hints that show as released from the start.
    int getDefaultOpenHintNum() const { return read(config.opensHints) ? 4 : 0; }
    int getOpeningStoryType() const { return isDebug() ? 0 : 3; }
    /// Whether START leads straight to the clear scene.
    bool showClearScene() const { return false; }
    /// Whether touch areas are drawn.
    bool showDebugSprite() const { return read(config.showsDebugSprite); }
    bool ignoreAnswerNeedFlagID() const { return false; }

    // Shortcuts through the game, which do nothing outside BuildEnvironment::Debug.

    /// Sets the flag that the hint list is about.
    void proceedToNextFlag() const;
    /// Moves to the configured back and answers its number, or 0.
    int setDebugNowBack() const;
    /// Gives the configured items and flags.
    void setDebugGameData() const;

private:
    bool isDebug() const { return config.environment == BuildEnvironment::Debug; }
    bool read(bool flag) const {
        setValueForEnvironment(flag);
        return flag;
    }

    DebugConfig config;
};

} // namespace ombrel
