// A short illustrated story, told page by page over the play scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/variant.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "screens/story_message.h"

namespace ombrel {

class Label;

/// The caller adds it to a scene, where it takes every touch. After its last page it calls back and removes itself.
class StoryLayer : public ColorLayer {
public:
    using Done = std::function<void()>;
    using DoneWithSender = std::function<void(StoryLayer&)>;

    /// The story of that name in the title's data, or a list of `StoryMessage`s.
    static std::shared_ptr<StoryLayer> create(const std::string& storyName, Done done);
    static std::shared_ptr<StoryLayer> create(const std::string& storyName, DoneWithSender done);
    static std::shared_ptr<StoryLayer> create(const VariantList& pages, Done done);
    static std::shared_ptr<StoryLayer> create(const VariantList& pages, DoneWithSender done);

    /// `delay` is waited before every page.
    bool init(float delay, const VariantList& pages, DoneWithSender done);

    /// Empty once the story is over.
    Message getShowMessage() const;
    /// Has that back shown when the player closes that page.
    void setReplace(int page, int back) { replaceBacks.set(std::to_string(page), back); }

    /// Whether a tap or the skip button may close the page.
    bool getCanClose() const { return canClose; }
    void setCanClose(bool value) { canClose = value; }
    /// Whether the first page has been built.
    bool getEndDelay() const { return endDelay; }
    void setEndDelay(bool value) { endDelay = value; }

    /// The band behind the page's text, for the title's scripts to draw on. Null until the first page is cut in.
    SpritePtr cutInBand;

private:
    struct Character {
        SpritePtr picture;
        float slideRatio = 0;
    };

    bool isOver() const { return pageIndex >= messages.size(); }
    void addTouchListener();
    void createSkipButton();

    void show();
    void buildPage();
    void createMessageLabel();
    void createCharacter();
    void showCutIn();
    void makeRoomForCharacters();
    /// The page's text, picture and characters.
    std::vector<NodePtr> getPageNodes() const;
    void runStoryAction(std::function<void()> then);

    void closePage();
    void skip();
    void removeAnimation(bool skipping);
    void finish();

    std::vector<Message> messages;
    std::size_t pageIndex = 0;
    float startDelay = 0;
    DoneWithSender doneWithSender;
    VariantMap replaceBacks;
    bool canClose = false;
    bool endDelay = false;

    std::shared_ptr<Label> messageLabel;
    SpritePtr messageImage;
    std::vector<Character> characters;
    MenuItemPtr skipItem;
};

} // namespace ombrel
