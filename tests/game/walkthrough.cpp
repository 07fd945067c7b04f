// The title's walkthrough, cut into steps.
#include "game/walkthrough.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "data/data_manager.h"
#include "engine/base/format.h"
#include "game/process.h"
#include "game/ways.h"
#include "replay/screen.h"
#include "support/paths.h"

namespace ombrel {
namespace {

// Packs the present state as a Variant, so that it can be sent to the parent process. The
// constructor reads it back by the same keys.
Variant describeStep(int firstCommand) {
    const auto& data = DataManager::sharedManager();
    return VariantMap{{"progress", Progress::ofTheGame().toVariant()},
                      {"firstCommand", firstCommand},
                      {"back", data.getNowBack()},
                      {"shownItem", data.getShowingItemID()},
                      {"selectedItem", data.getSelectedItemID()}};
}

// Plays the whole script and notes a step after each command that leaves the game at rest with new
// progress. The count of commands done is also the index of the next one: if the fifth command
// brings the first rest, that step's firstCommand is 5.
VariantList recordSteps(Player& player, const ReplayScript& script) {
    VariantList steps;
    std::optional<Progress> last;
    for (int done = 0; const auto& command : script.getCommands()) {
        ReplayScript::run(command, player, std::cout);
        ++done;
        const bool isAtRest = screen::getSceneName() == "GameScene" && screen::takesTouches();
        // The first step also needs a room with no layer open. Later ones may begin under a layer,
        // which is why a step records the shown item.
        if (isAtRest && (last ? *last != Progress::ofTheGame() : screen::getLayerNames().empty())) {
            last = Progress::ofTheGame();
            steps.push_back(describeStep(done));
        }
    }
    return steps;
}

} // namespace

ReplayScript Walkthrough::readScript() {
    std::ifstream file(sourceDir() / "title/walkthrough.replay");
    if (!file)
        throw std::runtime_error("the walkthrough cannot be read");
    return ReplayScript(file);
}

// The script is read by its member initializer, before this body runs. The steps are gathered in
// the other process, so they come back only through the ending's message.
Walkthrough::Walkthrough() {
    const Ending ending = playApart(newDataDir(), [this](Player& player) { tellParent(recordSteps(player, script)); });
    if (!ending.succeeded)
        throw std::runtime_error("the walkthrough cannot be played");
    for (const auto& step : ending.message.asList())
        steps.push_back({Progress::fromVariant(step["progress"]), step["firstCommand"].asUnsigned(),
                         step["back"].asInt(), step["shownItem"].asInt(), step["selectedItem"].asInt()});
}

std::optional<std::size_t> Walkthrough::findStep(const Progress& progress) const {
    const auto found = std::ranges::find(steps, progress, &Step::progress);
    return found == steps.end() ? std::nullopt : std::optional<std::size_t>(found - steps.begin());
}

// Scans to the end rather than stopping at the first match. If steps 0 to 3 lack the flag and the
// rest have it, the result is 3; if every step has it, the result is 0.
std::size_t Walkthrough::findStepBefore(float flag) const {
    const auto key = format("%g", flag);
    std::size_t found = 0;
    for (std::size_t step = 0; step < steps.size(); ++step)
        if (!steps[step].progress.flags.has(key))
            found = step;
    return found;
}

// Progress is checked before walking, so a game launched on another save fails here and not
// somewhere along the way.
void Walkthrough::resume(Player& player, std::size_t index) const {
    const Step& step = steps.at(index);
    enterRoom(player);
    requireProgressOf(index);
    walkTo(player, step.back);
    // The second tap on an item opens its close-up.
    for (const int item : {step.shownItem, step.shownItem, step.selectedItem}) {
        // Zero means no item. With item 3 shown and 5 selected, the taps are 3, 3, 5; the selected
        // item comes last so that it ends up as the selection.
        if (item != 0) {
            player.select(item);
            player.settle();
        }
    }
}

// Expects the game to stand where the step begins, so consecutive steps can be played without
// resuming between them. The last step has no successor to compare progress with.
void Walkthrough::play(Player& player, std::size_t step, const std::function<void()>& beforeEach) const {
    for (const auto& command : getCommands(step)) {
        if (beforeEach)
            beforeEach();
        ReplayScript::run(command, player, std::cout);
    }
    if (beforeEach)
        beforeEach();
    if (step + 1 < steps.size())
        requireProgressOf(step + 1);
}

// A step runs up to the next one's first command, or to the end of the script. With first commands
// 5 and 9, it holds commands 5 to 8. The span points into this object's script and must not
// outlive it.
std::span<const ReplayScript::Command> Walkthrough::getCommands(std::size_t step) const {
    const std::span commands = script.getCommands();
    const std::size_t end = step + 1 < steps.size() ? steps[step + 1].firstCommand : commands.size();
    return commands.first(end).subspan(steps.at(step).firstCommand);
}

std::optional<Walkthrough::Place>
Walkthrough::findCommand(const std::function<bool(const ReplayScript::Command&)>& passes) const {
    // Commands ahead of the first step, which lead into the room, belong to no step and are not
    // searched.
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const auto commands = getCommands(step);
        if (const auto found = std::ranges::find_if(commands, passes); found != commands.end())
            return Place{.step = step, .command = static_cast<std::size_t>(found - commands.begin())};
    }
    return std::nullopt;
}

std::span<const ReplayScript::Command> Walkthrough::playTo(Player& player, Place place, std::ostream& output) const {
    resume(player, place.step);
    const auto commands = getCommands(place.step);
    // The command at the place itself is not run: for place.command 3, commands 0 to 2 are played
    // and the returned span starts with 3.
    for (const auto& command : commands.first(place.command))
        ReplayScript::run(command, player, output);
    return commands.subspan(place.command);
}

// Does not check the index, so callers must pass one that exists.
void Walkthrough::requireProgressOf(std::size_t step) const {
    if (Progress::ofTheGame() == steps[step].progress)
        return;
    std::ostringstream message;
    message << "step " << step << " begins with " << steps[step].progress << ", but the game has "
            << Progress::ofTheGame();
    throw std::runtime_error(message.str());
}

} // namespace ombrel
