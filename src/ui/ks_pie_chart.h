// A pie chart made of tinted copies of one disc picture.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/sprite.h"

namespace ombrel {

struct PieChartDetail {
    /// For the owner's own use.
    std::string text;
    /// The slice's share, in any unit common to all slices.
    float value = 0;
    /// Six hexadecimal digits.
    std::string color;
};

class KSPieChart : public Sprite {
public:
    /// Null when the atlases lack the frame.
    static std::shared_ptr<KSPieChart> create(const std::string& frameName) {
        return makeWith<KSPieChart>(&KSPieChart::initWithFileName, frameName);
    }

    bool initWithFileName(const std::string& frameName);

    /// Replaces the slices, which run clockwise from the top.
    void addPieChartDetails(std::vector<PieChartDetail> slices) { details = std::move(slices); }
    /// Joins `container` and fills the slices. Values that add up to nothing leave the chart empty.
    void showPieChart(Node& container);
    bool getIsAnimate() const { return isAnimate; }
    void setIsAnimate(bool animate) { isAnimate = animate; }

private:
    /// `ends` holds the percentage of the turn at which each slice ends.
    void showAnimation(int startPercent, const std::vector<float>& ends);

    std::vector<PieChartDetail> details;
    bool isAnimate = true;
};

} // namespace ombrel
