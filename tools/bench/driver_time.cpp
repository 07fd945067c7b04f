// Stands in for the costly GL calls of this program, and times each on its way to the driver.
#include "bench/driver_time.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include "bench/timing.h"

namespace ombrel::bench {
namespace {

// Defines four GL functions in the program itself, so that its calls to them land here first. Each
// passes its arguments on through callDriver, which adds the processor time spent to one running
// total. That total is never reset, so the cost of a span is the difference between two readings.
double driverTime = 0;

template <auto StandIn>
void callDriver(const char* name, auto... arguments) {
    // RTLD_NEXT skips the definition in this program, which would otherwise call itself without
    // end. Each StandIn has its own static, so each function is looked up once.
    static const auto real = reinterpret_cast<decltype(StandIn)>(dlsym(RTLD_NEXT, name));
    const Stopwatch processor(Stopwatch::Kind::Thread);
    real(arguments...);
    driverTime += processor.getMilliseconds();
}

} // namespace

double getDriverTime() {
    return driverTime;
}

} // namespace ombrel::bench

using ombrel::bench::callDriver;

void glClear(GLbitfield mask) {
    callDriver<glClear>(__func__, mask);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    callDriver<glDrawElements>(__func__, mode, count, type, indices);
}

void glFinish() {
    callDriver<glFinish>(__func__);
}

void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
    callDriver<glTexImage2D>(__func__, target, level, internalformat, width, height, border, format, type, pixels);
}
