// How much of the main thread's time goes to the graphics driver.
#pragma once

namespace ombrel::bench {

/// Milliseconds of processor time so far, in the GL calls that draw, upload or wait. Those that only set some state are
/// too cheap to time, and count as ours.
double getDriverTime();

} // namespace ombrel::bench
