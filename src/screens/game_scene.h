// The play scene: the room view between its two bars, and whatever opens over it.
#pragma once

#include <memory>

#include "core/types.h"
#include "interaction/main_sprite.h"
#include "screens/ombrel_scene.h"

namespace ombrel {

class SideBarLayer;
class TopMenuSprite;
class UnderMenuSprite;

class GameScene : public OmbrelScene, public MainSpriteDelegate {
public:
    static std::shared_ptr<GameScene> create() { return make<GameScene>(); }
    /// The room view of the running scene, or null when that is no play scene.
    static std::shared_ptr<MainSprite> findMainSprite();

    bool init();
    ~GameScene() override;

    void changeMainSprite(ReplaceType type) override;
    void onAndroidBackKeyPressed() override;

    /// Opens the how-to-play pages.
    void showDescription();
    /// Shows an interstitial ad, if one is due.
    static void showIS();

protected:
    void onEnterTransitionDidFinish() override;

private:
    void createBackground();
    static void setDefaultBackNum();
    void createTopMenu();
    void createUnderMenu();
    void createMain();
    /// Adds a view of the current back.
    std::shared_ptr<MainSprite> initializeMainSprite();
    void addNotification();

    void showPopUp();
    void toggleSideBar(SideBarType type);

    /// The heights that are kept free at the top and at the bottom.
    float bannerHeight = 0;
    float bannerReserveHeight = 0;
    float mainSpriteHeight = 0;
    /// Of either bar.
    float menuHeight = 0;

    std::shared_ptr<TopMenuSprite> topMenuSprite;
    std::shared_ptr<UnderMenuSprite> underMenuSprite;
    /// The view of the current back, also while the one before it is still leaving. Never null.
    std::shared_ptr<MainSprite> mainSprite;
    std::weak_ptr<SideBarLayer> sideBarLayer;
};

} // namespace ombrel
