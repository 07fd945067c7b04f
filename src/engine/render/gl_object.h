// Ownership of what lives in the graphics driver.
#pragma once

namespace ombrel::gl {

/// May outlive its context, which then has taken the driver's side with it.
class Object {
public:
    enum class Kind { Texture, Buffer, RenderBuffer, FrameBuffer, Program };

    /// The context is about to go.
    static void abandonAll();

    explicit Object(Kind objectKind);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    unsigned getName() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
    int context;
};

} // namespace ombrel::gl
