// A pie chart made of tinted copies of one disc picture.
#include "ui/ks_pie_chart.h"

#include <algorithm>

#include "core/common.h"
#include "engine/action/actions.h"
#include "engine/scene/radial_progress.h"

namespace ombrel {
namespace {

constexpr char kTimerName[] = "円グラフのアニメーション";
constexpr float kStepTime = 0.01f;
constexpr int kStepPercent = 3;

} // namespace

bool KSPieChart::initWithFileName(const std::string& frameName) {
    if (!initWithSpriteFrameName(frameName))
        return false;
    setOpacity(0);
    return true;
}

void KSPieChart::showPieChart(Node& container) {
    // Each slice is a sector from the top to its own end, and lies under the slices before it.
    const auto count = static_cast<int>(details.size());
    std::vector<float> ends;
    float total = 0;
    for (int index = 0; index < count; ++index) {
        const auto disc = Sprite::createWithSpriteFrame(getSpriteFrame());
        disc->setColor(Common::getColorFromHex(details[index].color));
        const auto slice = RadialProgress::create(disc);
        slice->setPosition(getContentSize().center());
        slice->setTag(index + 1);
        addChild(slice, count - index);
        ends.push_back(total += details[index].value);
    }
    for (float& end : ends)
        end = divide(end, total) * 100;

    container.addChild(share(*this));
    Common::startTimeForDebug(kTimerName);
    showAnimation(isAnimate ? 0 : 100, ends);
}

void KSPieChart::showAnimation(int startPercent, const std::vector<float>& ends) {
    ActionList steps;
    for (int percent = startPercent; percent < 100 + kStepPercent; percent += kStepPercent) {
        steps.push_back(act::delay(kStepTime));
        steps.push_back(act::call([this, percent, ends] {
            for (int tag = 1; const float end : ends)
                if (const auto slice = getChildByTag<RadialProgress>(tag++))
                    slice->setPercentage(std::min(static_cast<float>(percent), end));
        }));
    }
    steps.push_back(act::call([] { Common::stopTimeForDebug(kTimerName); }));
    runAction(act::sequence(std::move(steps)));
}

} // namespace ombrel
