// The game's own dialog: a wooden panel with a title band and a framed body, and plate buttons below it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/custom_alert.h"

namespace ombrel {

/// The proportion of a dialog's body.
enum class ContentsType { Text, Landscape, Rectangle };

struct AlertLook {
    /// A wooden body, rather than a cream one.
    bool woodBack = false;
    /// These two choose the language's display font over the Latin one.
    bool localTitleFont = false;
    bool localButtonFont = false;
};

class OmbrelAlert : public CustomAlert {
public:
    /// With a body for the caller to draw on.
    static std::shared_ptr<OmbrelAlert> create(const std::string& title, ContentsType type,
                                               const std::vector<std::string>& buttons, AlertLook look = {}) {
        return make<OmbrelAlert>(title, type, buttons, look);
    }
    static std::shared_ptr<OmbrelAlert> create(const std::string& title, const std::string& message,
                                               const std::vector<std::string>& buttons, AlertLook look = {}) {
        return make<OmbrelAlert>(title, message, buttons, look);
    }
    /// Shows a question with "YES" and "NO" on the running scene.
    static std::shared_ptr<OmbrelAlert> confirm(const std::string& title, const std::string& question,
                                                std::function<void()> onYes);

    bool init(const std::string& titleText, ContentsType type, const std::vector<std::string>& buttons,
              AlertLook alertLook = {});
    bool init(const std::string& titleText, const std::string& text, const std::vector<std::string>& buttons,
              AlertLook alertLook = {});

    /// The origin of a wooden body is its centre, and that of a cream one its lower-left corner.
    Sprite& getContentsSp() const { return *contentsSp; }
    /// Calls `drawBody` at once.
    void createContensSp(const std::function<void(Node& body, Size size)>& drawBody);
    /// The title as it reads in Korean. Chooses the font that can draw it.
    std::string localizeForKorea(const std::string& text);

protected:
    void createMain() override;

    Size alertSize;
    Size contentsSize;

private:
    void addBody(Vec2 center);
    void addMessage();
    void addButtons(float height);
    MenuItemPtr createPlateButton(const std::string& text);

    ContentsType contentsType = ContentsType::Text;
    AlertLook look;
    std::shared_ptr<Sprite> contentsSp;
};

} // namespace ombrel
