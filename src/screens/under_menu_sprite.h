// The play scene's bottom bar: the three arrows that lead from one back to another.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/types.h"
#include "engine/base/variant.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"

namespace ombrel {

class UnderMenuSprite : public Sprite {
public:
    /// The rectangle's origin is where the bar's centre goes.
    static std::shared_ptr<UnderMenuSprite> create(Rect rect) { return make<UnderMenuSprite>(rect); }

    bool init(Rect rect);
    ~UnderMenuSprite() override;

    /// Takes up the record of the current back.
    void loadData();
    /// Shows the arrows that the record has, and no others.
    void reloadArrows();
    /// Adds a hint and a camera button, for a title that wants them down here.
    void createMenues();
    /// Offers the hints to a player who is stuck.
    static void showPromoteHintLayer();

    /// False from the tap on an arrow until the title's script for it has ended.
    bool getEnable() const { return enable; }
    void setEnable(bool value) { enable = value; }

private:
    MenuItemPtr createButton(const char* picture, MenuItem::Callback onTap) const;
    void createArrows();
    void onArrowTapped(const std::string& name, ReplaceType usualType);
    void followArrow(const std::string& name, ReplaceType usualType);
    void addNotification();
    void pointAt(int index);
    void stopPointing();

    bool enable = true;
    float buttonSize = 0;
    /// Left, centre and right.
    std::vector<MenuItemPtr> arrowItems;
    std::vector<MenuItemPtr> menuItems;
    VariantMap backData;
};

} // namespace ombrel
