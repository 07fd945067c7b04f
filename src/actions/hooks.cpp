// What the hooks do for a title without a script: they report at once.
#include "actions/custom_action_manager.h"

namespace ombrel {
namespace {

void report(const CompletionCallback& done, bool finished = true) {
    if (done)
        done(finished);
}

} // namespace

void CustomActionManager::openingAction(Node& /*view*/, const CompletionCallback& done) {
    report(done, false);
}

void CustomActionManager::touchAction(const std::string& /*key*/, Node& /*view*/, const CompletionCallback& done) {
    report(done);
}

void CustomActionManager::itemAction(const std::string& /*key*/, PopUpLayer& /*closeUp*/,
                                     const CompletionCallback& done) {
    report(done);
}

void CustomActionManager::storyAction(const std::string& /*key*/, Node& /*story*/, const CompletionCallback& done) {
    report(done);
}

void CustomActionManager::arrowAction(const std::string& /*key*/, Node& /*view*/, const CompletionCallback& done) {
    report(done);
}

void CustomActionManager::sharedFlagAction(float /*flagID*/, Node& /*view*/, const CompletionCallback& done) {
    report(done);
}

void CustomActionManager::sharedTemporaryFlagAction(const std::string& /*key*/, int /*value*/, Node& /*view*/,
                                                    const CompletionCallback& done) {
    report(done);
}

void CustomActionManager::sharedOtherFlagAction(const std::string& /*key*/, int /*value*/, Node& /*view*/,
                                                const CompletionCallback& done) {
    report(done);
}

} // namespace ombrel
