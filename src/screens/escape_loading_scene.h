// The scene between the others, which prepares or resets the game's data.
#pragma once

#include <functional>
#include <memory>

#include "screens/ombrel_scene.h"

namespace ombrel {

class Label;

/// The first two lead to the title, the others to the play scene.
enum class LoadingType { AppStart, ToTitle, Retry, ToMinigame, StartMinigame };

class EscapeLoadingScene : public OmbrelScene {
public:
    static std::shared_ptr<EscapeLoadingScene> create(LoadingType type) { return make<EscapeLoadingScene>(type); }
    /// Fades from the running scene to a new loading scene.
    static void open(LoadingType type) { Director::getInstance().replaceScene(create(type), kSceneFade); }

    bool init(LoadingType type);

    /// Does the type's work and moves on.
    void loadingTask();
    void replaceScene();
    /// Null for an unknown type.
    std::shared_ptr<Scene> getReplaceScene() const;
    /// The work on the game's data alone, without the platform side's.
    std::function<void()> getAsyncFunction() const;
    /// This title shows no ad while it loads.
    void showPanelAd() {}

protected:
    void onEnterTransitionDidFinish() override;

private:
    LoadingType loadingType = LoadingType::AppStart;
    std::shared_ptr<Label> loadingLabel;
};

} // namespace ombrel
