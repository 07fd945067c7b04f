// Filters that smooth the accelerometer's samples, or keep only their changes.
#include "platform/accelerometer_filter.h"

#include <algorithm>
#include <cmath>

namespace ombrel {
namespace {

// Three small filters over x, y and z, which hold the latest output and, in the low-pass and
// high-pass filters, feed into the next one. Samples must therefore arrive in order, one
// addAcceleration call each. initWithSampleRate derives the factor from the sample rate and the
// cutoff; in adaptive mode getSignificance shifts that factor for each sample.
constexpr double kNoiseStep = 0.02;
constexpr double kNoiseAttenuation = 3;

} // namespace

double AccelerometerFilter::norm(double x, double y, double z) {
    return std::sqrt(x * x + y * y + z * z);
}

void AccelerometerFilter::addAcceleration(const Acceleration& sample) {
    x = sample.x;
    y = sample.y;
    z = sample.z;
}

// Compares lengths only, so a turn that keeps the length counts as 0. A change of 0.02 or less
// gives 0, 0.03 gives 0.5, and 0.04 or more gives 1.
double AccelerometerFilter::getSignificance(const Acceleration& sample) const {
    const double change = std::abs(norm(x, y, z) - norm(sample.x, sample.y, sample.z));
    return std::clamp(change / kNoiseStep - 1, 0.0, 1.0);
}

void LowpassFilter::initWithSampleRate(double rate, double cutoff) {
    filterFactor = (1 / rate) / (1 / rate + 1 / cutoff);
}

void LowpassFilter::addAcceleration(const Acceleration& sample) {
    // Taken once before x, y and z change, because getSignificance reads all three.
    const double factor =
        isAdaptive ? std::lerp(filterFactor / kNoiseAttenuation, filterFactor, getSignificance(sample)) : filterFactor;
    x = factor * sample.x + (1 - factor) * x;
    y = factor * sample.y + (1 - factor) * y;
    z = factor * sample.z + (1 - factor) * z;
}

void HighpassFilter::initWithSampleRate(double rate, double cutoff) {
    filterFactor = (1 / cutoff) / (1 / rate + 1 / cutoff);
}

void HighpassFilter::addAcceleration(const Acceleration& sample) {
    const double factor =
        isAdaptive ? std::lerp(filterFactor, filterFactor / kNoiseAttenuation, getSignificance(sample)) : filterFactor;
    x = factor * (x + sample.x - previous.x);
    y = factor * (y + sample.y - previous.y);
    z = factor * (z + sample.z - previous.z);
    // Stored last, since the lines above need the sample before this one.
    previous = sample;
}

} // namespace ombrel
