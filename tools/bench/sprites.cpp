// What the engine adds to the drawing of many moving sprites, beside a bare GL loop that draws the same quads.
#include <GLES2/gl2.h>

#include "app/launch.h"
#include "bench/measures.h"
#include "bench/timing.h"
#include "engine/action/actions.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/io/property_list.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_object.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/window/view.h"
#include "replay/virtual_device.h"

namespace ombrel::bench {
namespace {

// Times 10,000 moving sprites drawn by the engine against one bare GL draw call for the same
// quads, and passes if the engine's median frame takes at most 1.25 times as long. One plan of
// flights feeds both sides: makeScene turns it into sprites with move actions, BareLoop into
// vertices that it moves itself. measureSprites draws each frame with both in turn in the same
// offscreen view, then compares their last pictures, so that no ratio is reported for drawings
// that differ too much.
constexpr int kSpriteCount = 10'000;
/// In points. Small, because larger sprites would hide the engine's share behind the filling of pixels.
constexpr float kSide = 16;
constexpr double kMostRatio = 1.25;

// One sprite's straight line. The way is the whole shift from the start, not the end point: at
// progress 0.5 the sprite stands at start + way * 0.5.
struct Flight {
    SpriteFramePtr picture;
    Vec2 start;
    Vec2 way;
};

/// Each shows a picture of the app's first atlas page, and stays within the window.
std::vector<Flight> planFlights(Size window) {
    auto& cache = SpriteFrameCache::getInstance();
    cache.addSpriteFramesWithFile("gameAtlas_p0.plist", "gameAtlas_p0.png");
    std::vector<SpriteFramePtr> pictures;
    for (const auto& [name, entry] : readPropertyList("gameAtlas_p0.plist")["frames"].asMap())
        if (const auto frame = cache.getSpriteFrameByName(name))
            pictures.push_back(std::make_shared<SpriteFrame>(SpriteFrame::of(frame->texture, frame->rect)));
    // An empty list would make index % pictures.size() below divide by zero.
    if (pictures.empty())
        throw std::runtime_error("the app's atlas is missing");

    // A point between 2 and 98 percent of each side. In a window 400 points wide, x lies between 8
    // and 392, which just leaves room for half a sprite of 16; a straight line between two such
    // points fits too.
    const auto anywhere = [window] {
        const auto fraction = [] { return static_cast<float>(randomInt(20, 980)) / 1000; };
        return window.at(Vec2{fraction(), fraction()});
    };
    std::vector<Flight> flights;
    for (std::size_t index = 0; index < kSpriteCount; ++index) {
        const Vec2 start = anywhere();
        flights.push_back({pictures[index % pictures.size()], start, anywhere() - start});
    }
    return flights;
}

std::shared_ptr<Scene> makeScene(const std::vector<Flight>& flights, float duration) {
    auto scene = Scene::create();
    for (const auto& [picture, start, way] : flights) {
        const auto sprite = Sprite::createWithSpriteFrame(picture);
        sprite->setScale(kSide / picture->rect.size.width, kSide / picture->rect.size.height);
        sprite->setPosition(start);
        sprite->runAction(act::moveBy(duration, way));
        scene->addChild(sprite);
    }
    return scene;
}

/// One array of quads, moved in place and drawn with one call. It borrows the renderer's buffer of quad indices.
class BareLoop {
public:
    // Needs a current GL context and at least one flight. Texture coordinates and colours are
    // written once here; draw changes only the positions.
    BareLoop(const std::vector<Flight>& plan, Size window) : flights(plan) {
        for (const Flight& flight : flights) {
            QuadVertices& quad = quads.emplace_back();
            for (std::size_t corner = 0; corner < quad.size(); ++corner)
                quad[corner] = {{}, flight.picture->getTextureCorners()[corner], withAlpha(colors::kWhite)};
        }
        // Maps points to the clip range of -1 to 1: with a width of 800, x = 400 gives 400 * 2 /
        // 800 - 1 = 0.
        attach(GL_VERTEX_SHADER,
               format("attribute vec2 a; attribute vec2 b; attribute vec4 c; varying vec2 point; varying vec4 tint;"
                      "void main() { gl_Position = vec4(a * 2.0 / vec2(%d, %d) - 1.0, 0, 1); point = b; tint = c; }",
                      static_cast<int>(window.width), static_cast<int>(window.height)));
        // The page's alpha, if it keeps it apart, is sampled from a texture of its own, as the engine does.
        const bool apart = flights.front().picture->texture->getAlphaDriverName() != 0;
        attach(GL_FRAGMENT_SHADER,
               format("precision highp float; uniform sampler2D page; uniform sampler2D alpha; varying vec2 point; "
                      "varying vec4 tint; void main() { gl_FragColor = vec4(texture2D(page, point).rgb, %s) * tint; }",
                      apart ? "texture2D(alpha, point).a" : "texture2D(page, point).a"));
        // Locations 0, 1 and 2 are the ones that draw passes to glVertexAttribPointer. They must
        // be bound before linking, which is when they take effect.
        for (GLuint index = 0; const char* attribute : {"a", "b", "c"})
            glBindAttribLocation(program.getName(), index++, attribute);
        glLinkProgram(program.getName());
        glUseProgram(program.getName());
        glUniform1i(glGetUniformLocation(program.getName(), "alpha"), 1);
    }

    void draw(float progress) {
        for (std::size_t index = 0; index < quads.size(); ++index) {
            const Vec2 middle = flights[index].start + flights[index].way * progress;
            const Corners corners = cornersOf({middle - Vec2{kSide, kSide} / 2, {kSide, kSide}});
            for (std::size_t corner = 0; corner < corners.size(); ++corner)
                quads[index][corner].position = corners[corner];
        }
        // State is set anew at each call because the engine draws in between. A scissor box left
        // on would confine the clearing as well.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program.getName());
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // One page serves the whole draw call, so every flight must have its picture on the same
        // texture.
        Texture& page = *flights.front().picture->texture;
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, page.getAlphaDriverName());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, page.getDriverName());
        const Vertex& first = quads.front().front();
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.textureCoordinate);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        // Six indices draw a quad's four corners: 10,000 quads take 60,000 indices and 40,000
        // vertices. Sixteen-bit indices tell 65,536 vertices apart, so at most 16,384 quads fit in
        // one call.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
        // Waits until the drawing is done; otherwise the stopwatch could stop when the commands
        // are merely queued.
        glFinish();
    }

private:
    void attach(GLenum type, const std::string& source) {
        const GLuint shader = glCreateShader(type);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program.getName(), shader);
        glDeleteShader(shader);
    }

    // Borrowed: the plan must outlive the loop.
    const std::vector<Flight>& flights;
    std::vector<QuadVertices> quads;
    gl::Object program{gl::Object::Kind::Program};
};

/// Rounding may move an edge by a pixel here and there.
bool lookAlike(const Image& one, const Image& other) {
    // Only green is compared, and both images must have the same size. Out of 1,000,000 pixels,
    // fewer than 50,000 may differ by more than this; two empty images count as unlike, since 0 <
    // 0 is false.
    constexpr int kTolerance = 16;
    std::size_t different = 0;
    for (std::size_t index = 0; index < one.getPixels().size(); ++index)
        different += std::abs(one.getPixels()[index].g - other.getPixels()[index].g) > kTolerance ? 1 : 0;
    return different < one.getPixels().size() / 20;
}

} // namespace

Result measureSprites(const Setup& setup) {
    const int frameCount = setup.quick ? 2 : 300;
    const Size window = setup.launch.size;
    VirtualDevice device;
    setUpDevice(setup.launch, std::make_shared<DesktopHost>(getHostOptions(setup.launch)));
    auto& director = Director::getInstance();
    const auto view = View::openOffscreen(window);
    director.setView(view);
    view->setDesignResolution(window);

    const auto flights = planFlights(window);
    director.replaceScene(makeScene(flights, static_cast<float>(frameCount * VirtualDevice::kFrameTime)));
    device.wait(2 * VirtualDevice::kFrameTime); // the scene enters, and its actions start
    BareLoop bareLoop(flights, window);

    Samples engine;
    Samples bare;
    for (int frame = 1; frame <= frameCount; ++frame) {
        // The bare loop goes first, so that the engine's picture is the one left to be read after
        // the last frame.
        bare.add(millisecondsOf([&] { bareLoop.draw(static_cast<float>(frame) / static_cast<float>(frameCount)); }));
        engine.add(millisecondsOf([&] {
            device.frame();
            director.invalidate(); // the bare loop has painted over all of the screen
            view->drawFrame();
        }));
    }
    const Image ofEngine = view->getRenderer()->readPixels();
    bareLoop.draw(1);
    if (!lookAlike(ofEngine, view->getRenderer()->readPixels()))
        throw std::runtime_error("the bare loop draws another picture than the engine");
    director.shutDown();

    // Medians keep a few slow frames from deciding. A quick run has two samples, of which Samples
    // takes the larger: index 2 * 50 / 100 = 1.
    const double ratio = engine.getMedian() / bare.getMedian();
    return {format("%d moving sprites in %.1f ms a frame, draw calls: %d; a bare GL loop %.1f ms: %.2f times as long",
                   kSpriteCount, engine.getMedian(), view->getRenderer()->getStatistics().drawCalls, bare.getMedian(),
                   ratio),
            "at most 1.25 times", ratio <= kMostRatio};
}

} // namespace ombrel::bench
