// The vocabulary that the title's storyboards are written in.
#pragma once

#include <string>
#include <utility>

#include "actions/custom_action_manager.h"

namespace ombrel {

/// A row of steps on a stage: a view, or a hint's picture.
///
/// Pictures are made at once, each above those before it, and the steps only fade and move them later. A picture that
/// is missing is null, and may be used like any other: its steps change nothing, and the story goes on.
class Script {
public:
    explicit Script(Node& stage, ShowType showType = ShowType::Play) : stage(stage), showType(showType) {}

    Node& stage;
    /// Previews and photos are silent.
    const ShowType showType;

    /// The point, or the offset, at these fractions of the stage.
    Vec2 at(float x, float y) const { return at({x, y}); }
    Vec2 at(Vec2 fractions) const { return stage.getContentSize().at(fractions); }

    // Pictures. They start transparent, unless they are painted.

    /// One that is on the stage already.
    NodePtr find(const std::string& name) const { return stage.getChildByName(name); }
    NodePtr picture(const std::string& name, int zOrder = 0) const;
    NodePtr pictureOn(const NodePtr& parent, const std::string& name) const;
    /// Becomes part of the parent, and shows whenever that does.
    void paint(const NodePtr& parent, const std::string& name) const;
    /// Draws a back's supplements and parts on the picture.
    void furnish(const NodePtr& picture, int back) const;
    /// A picture that is held at that point of the stage, and turns about it.
    NodePtr tool(const std::string& name, Vec2 grip, int zOrder = 0) const;
    /// Another back, furnished, to cut away to.
    NodePtr view(int back, int zOrder = 0) const;

    // Steps.

    Script& then(ActionPtr step);
    Script& wait(float time) { return then(act::delay(time)); }
    Script& sound(const std::string& name) { return then(Kit::createSoundAction(name, showType)); }
    Script& on(const NodePtr& picture, ActionPtr action) { return then(act::on(picture, std::move(action))); }
    Script& fadeIn(const NodePtr& picture, float time) { return on(picture, act::fadeIn(time)); }
    Script& fadeOut(const NodePtr& picture, float time) { return on(picture, act::fadeOut(time)); }
    /// Fades `to` in, and then drops `from`.
    Script& swap(const Pictures& from, const Pictures& to, float time, const std::string& sound = {});
    /// Fades `from` out while `to` fades in.
    Script& change(const Pictures& from, const Pictures& to, float out, float in, const std::string& sound = {});
    /// Plays `middle` while the stage is black.
    Script& inTheDark(const BlackOut& blackOut, const ActionPtr& middle);
    Script& together(ActionList members) { return then(act::spawn(std::move(members))); }

    /// An empty script on the same stage, to stand as one step in this one.
    Script aside() const { return Script(stage, showType); }
    operator ActionPtr() const { return act::sequence(steps); }

    // Running it on the stage.

    void play() const { stage.runAction(*this); }
    void loop() const { stage.runAction(act::forever(*this)); }
    /// Reports at the end or, with false, when the stage is rebuilt or removed before that.
    void play(const CompletionCallback& done) const;
    /// Makes the script report false, which ends the touch's chain.
    void refuse() { accepted = false; }

private:
    ActionList steps;
    bool accepted = true;
};

} // namespace ombrel
