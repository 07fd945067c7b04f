// A dialog with a picture above its message.
#pragma once

#include "ui/custom_alert.h"

namespace ombrel {

class ContentsAlert : public CustomAlert {
public:
    /// `picture` may be null. A `window` with a width, in the picture's own units, shows only that much of its middle.
    static std::shared_ptr<ContentsAlert> create(const NodePtr& picture, std::string title, std::string contentsMessage,
                                                 std::vector<std::string> buttonTitles, AlertCallback didPush = {},
                                                 AlertOptions options = {}, Size window = {});
    /// With a picture from the atlases, or none for the empty name.
    static std::shared_ptr<ContentsAlert> create(const std::string& frameName, std::string title,
                                                 std::string contentsMessage, std::vector<std::string> buttonTitles,
                                                 AlertCallback didPush = {}, AlertOptions options = {});

    bool init(const NodePtr& picture, std::string titleText, std::string text, std::vector<std::string> titles,
              AlertCallback didPush = {}, AlertOptions options = {}, Size window = {});

    /// Replaces the picture, scaling it to the contents width.
    void setSubContentsSprite(const NodePtr& picture, Size window = {});
    void setContentsMessage(std::string text);
    void setAlertFont(const std::string& fontPath) override;
    float getContentsWidth() const;

protected:
    float getBodyHeight() const override;
    void arrangeContents();

private:
    void addPicture(Size window);
    void addContentsLabel();

    std::string contentsMessage;
    /// Holds the picture and the text, where a plain dialog has its message.
    std::shared_ptr<Sprite> subContents;
    NodePtr subContentsSprite;
    /// Null when the whole picture shows.
    std::shared_ptr<Sprite> windowStencil;
    std::shared_ptr<Label> contentsLabel;
};

} // namespace ombrel
