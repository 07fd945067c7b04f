// The vocabulary that the title's storyboards are written in.
#include "actions/title/script.h"

#include "core/completion.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

// Passes null through, so that a picture that could not be made stays null for the steps that use
// it later.
NodePtr raised(NodePtr picture, int zOrder) {
    if (picture)
        picture->setLocalZOrder(zOrder);
    return picture;
}

} // namespace

NodePtr Script::picture(const std::string& name, int zOrder) const {
    return raised(Kit::createSpriteToCenter(name, stage, kHidden), zOrder);
}

// A missing parent makes its child missing too, so a storyboard can hang pictures on one another
// without checking either.
NodePtr Script::pictureOn(const NodePtr& parent, const std::string& name) const {
    return parent ? Kit::createSpriteToCenter(name, *parent, kHidden) : nullptr;
}

void Script::paint(const NodePtr& parent, const std::string& name) const {
    if (parent)
        Kit::createSpriteToCenter(name, *parent, kShown);
}

void Script::furnish(const NodePtr& picture, int back) const {
    if (picture)
        SupplementsManager::getInstance().addSupplementToMain(*picture, back, true);
}

NodePtr Script::tool(const std::string& name, Vec2 grip, int zOrder) const {
    return raised(Kit::createAnchorSprite(name, grip, stage, kHidden), zOrder);
}

NodePtr Script::view(int back, int zOrder) const {
    return raised(Kit::createBackView(back, stage), zOrder);
}

Script& Script::then(ActionPtr step) {
    steps.push_back(std::move(step));
    return *this;
}

// Appends one step built with this script's show type, so callers name a sound freely and need not
// ask whether this is a preview.
Script& Script::swap(const Pictures& from, const Pictures& to, float time, const std::string& sound) {
    return then(Kit::createFadeinChangeAction(time, from, to, sound, showType));
}

Script& Script::change(const Pictures& from, const Pictures& to, float out, float in, const std::string& sound) {
    return then(Kit::createChangeAction(out, in, from, to, sound, showType));
}

Script& Script::inTheDark(const BlackOut& blackOut, const ActionPtr& middle) {
    return then(Kit::darkeningActionWithBlackingAction(stage, blackOut, middle));
}

// The result is copied into the report here, so `refuse` counts only if it is called before this.
void Script::play(const CompletionCallback& done) const {
    const auto report = act::call([once = exactlyOnce(done), result = accepted] { once(result); });
    // `*this` turns into one sequence of all the steps gathered so far, and the report comes
    // second, so it runs only once they are over.
    stage.runAction(act::sequence({*this, report}));
}

} // namespace ombrel
