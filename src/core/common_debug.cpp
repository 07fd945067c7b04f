// Gates that run work only in some build environments, and other aids for developers.
#include <map>

#include "core/common.h"
#include "core/debug_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/sprite.h"

namespace ombrel {
namespace {

// Gates work by comparing the environment that DebugManager reports, and passes the outcome to
// runIf, which also skips empty steps. The timers store a start under a name and log the time
// elapsed since then; outside Debug they return at once. The grid is not gated: it draws in
// whichever environment it is called.
constexpr float kGridLineWidth = 2;
constexpr int kGridZOrder = 3;

bool isEnvironment(BuildEnvironment environment) {
    return DebugManager::getInstance().getEnvironment() == environment;
}

void runIf(bool condition, const Common::Step& step) {
    if (condition && step)
        step();
}

/// Each thread has timers of its own, because the workers that unpack archives time themselves too.
double& startOfTimer(const std::string& name) {
    // A missing name is created with 0, so a stop without a start on the same thread measures from
    // the clock's zero. References into a std::map survive later insertions, so the one returned
    // stays valid while its thread lives.
    thread_local std::map<std::string, double> starts;
    return starts[name];
}

} // namespace

// The environment is read once, so exactly one of the two steps is chosen even if the first were
// to change it.
void Common::performProcessForDebug(const Step& debugStep, const Step& otherStep) {
    const bool debugging = isEnvironment(BuildEnvironment::Debug);
    runIf(debugging, debugStep);
    runIf(!debugging, otherStep);
}

// Tests for not being Release, so a further environment would count as a developer build too.
void Common::performProcessForDebug(const Step& step) {
    runIf(!isEnvironment(BuildEnvironment::Release), step);
}

void Common::performProcessForDebug_1(const Step& step) {
    runIf(isEnvironment(BuildEnvironment::Development), step);
}

void Common::performProcessOnlyRelease(const Step& step) {
    runIf(isEnvironment(BuildEnvironment::Release), step);
}

void Common::startTimeForDebug(const std::string& name) {
    if (!isEnvironment(BuildEnvironment::Debug))
        return;
    // One reading serves both as the start and for the log, which shows microseconds: 1.5 s
    // appears as 1500000.
    const double now = Clock::getCurrent().getSeconds();
    startOfTimer(name) = now;
    OMBREL_LOG("[%s]を実行します%lu", name.c_str(), static_cast<unsigned long>(now * 1e6));
}

void Common::stopTimeForDebug(const std::string& name, const std::string& label, bool restart) {
    if (!isEnvironment(BuildEnvironment::Debug))
        return;
    OMBREL_LOG("[%s][%s]の実行に[%.5f秒]かかりました。", label.c_str(), name.c_str(),
               Clock::getCurrent().getSeconds() - startOfTimer(name));
    // Takes a new reading after the log has been written, so the next lap does not include the
    // cost of logging.
    if (restart)
        startTimeForDebug(name);
}

std::string Common::getLocalTestDir() {
    return format("LocalResources/%s_resource/", DebugManager::getInstance().getTitleName().c_str());
}

// Four divisions give lines at 0.25, 0.5 and 0.75 in each direction, and none on the edges; 1 or
// less draws nothing. The lines are children sized from the node's present content size, so they
// do not follow a later resize, and a second call adds a second set.
void Common::showGrid(Node& node, float divisions) {
    const Size size = node.getContentSize();
    const auto addLine = [&](Size lineSize, Vec2 fractions) {
        const auto line = Sprite::createRectangle(lineSize, colors::kGreen);
        line->setPosition(size.at(fractions));
        node.addChild(line, kGridZOrder);
    };
    const auto fraction = [divisions](int line) { return static_cast<float>(line) / divisions; };
    for (int line = 1; static_cast<float>(line) < divisions; ++line)
        addLine({kGridLineWidth, size.height}, {fraction(line), 0.5f});
    for (int line = 1; static_cast<float>(line) < divisions; ++line)
        addLine({size.width, kGridLineWidth}, {0.5f, fraction(line)});
}

} // namespace ombrel
