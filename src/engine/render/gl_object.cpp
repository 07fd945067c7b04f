// Ownership of what lives in the graphics driver.
#include "engine/render/gl_object.h"

#include <GLES2/gl2.h>

namespace ombrel::gl {
namespace {

// Ties each driver name to a count of the contexts so far. The constructor stores the current
// count, `abandonAll` raises it, and the destructor makes no GL call for an object with an older
// one. Otherwise it could delete a name that the next context has meanwhile given to another
// object, as drivers hand out the same small numbers again.
int currentContext = 0;

} // namespace

void Object::abandonAll() {
    ++currentContext;
}

Object::Object(Kind objectKind) : kind(objectKind), context(currentContext) {
    switch (kind) {
    case Kind::Texture:
        glGenTextures(1, &name);
        break;
    case Kind::Buffer:
        glGenBuffers(1, &name);
        break;
    case Kind::RenderBuffer:
        glGenRenderbuffers(1, &name);
        break;
    case Kind::FrameBuffer:
        glGenFramebuffers(1, &name);
        break;
    case Kind::Program:
        name = glCreateProgram();
        break;
    }
}

Object::~Object() {
    if (context != currentContext)
        return;
    switch (kind) {
    case Kind::Texture:
        glDeleteTextures(1, &name);
        break;
    case Kind::Buffer:
        glDeleteBuffers(1, &name);
        break;
    case Kind::RenderBuffer:
        glDeleteRenderbuffers(1, &name);
        break;
    case Kind::FrameBuffer:
        glDeleteFramebuffers(1, &name);
        break;
    case Kind::Program:
        glDeleteProgram(name);
        break;
    }
}

} // namespace ombrel::gl
