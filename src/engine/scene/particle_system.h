// Nodes that emit and draw particles.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite_frame.h"
#include "engine/scene/emitter.h"
#include "engine/scene/node.h"

namespace ombrel {

/// A particle's picture, and the part of it that has anything to show. Where the blend lets a clear pixel leave the
/// screen alone, the part is drawn instead of the whole: it shades a fraction of the pixels, and looks the same but for
/// a channel rounded the other way here and there, as the smaller quad is interpolated from other corners.
struct ParticlePicture {
    SpriteFrame whole;
    SpriteFrame visible;

    ParticlePicture() = default;
    explicit ParticlePicture(SpriteFrame frame) : whole(std::move(frame)), visible(whole.trimmedToVisible()) {}

    const SpriteFrame& drawnIn(BlendFunc blend) const { return leavesAloneWhereClear(blend) ? visible : whole; }
};

class ParticleSystem;
using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

/// Emits from its position while it is in the running scene.
class ParticleSystem : public Node {
public:
    /// What living particles do when nodes move.
    enum class PositionType {
        /// They stay where they are in the window.
        Free,
        /// They move with the emitter.
        Relative,
    };

    /// Null for a missing or malformed emitter list. Without its picture the system runs and draws nothing.
    static ParticleSystemPtr create(const std::string& listFile) { return make<ParticleSystem>(listFile); }

    bool init(const std::string& listFile);

    /// To read and to change. Gravity, blending and the amounts act at once, the rest on particles yet to be born.
    Emitter& getEmitter() { return emitter; }
    const Emitter& getEmitter() const { return emitter; }
    /// These two do nothing for null.
    void setTexture(const TexturePtr& texture);
    void setSpriteFrame(const SpriteFramePtr& frame);
    void setPositionType(PositionType value) { change(positionType, value); }
    /// Whether the node leaves its parent once the duration has passed and the last particle has died.
    void setAutoRemoveOnFinish(bool value) { autoRemove = value; }

    /// Drops the living particles and emits for the whole duration again.
    void restart();
    std::size_t getParticleCount() const { return particles.size(); }

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    /// A value on its even way from birth to death.
    template <class T>
    struct Course {
        T start;
        T end;
    };
    struct Particle {
        /// Where the emitter stood in the window.
        Vec2 birthplace;
        Vec2 position;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float angle = 0;
        float degreesPerSecond = 0;
        float age = 0;
        float life = 0;
        Course<float> radius;
        Course<float> size;
        Course<float> spin;
        Course<ColorF> color;
    };

    void emit(float seconds);
    Particle makeParticle(Vec2 birthplace) const;
    void move(Particle& particle, float seconds) const;

    Emitter emitter;
    ParticlePicture picture;
    std::vector<Particle> particles;
    PositionType positionType = PositionType::Free;
    float elapsed = 0;
    /// The fraction of a particle that the frames so far have left over.
    float owed = 0;
    bool emitting = true;
    bool autoRemove = false;
};

/// A parent whose particle systems all draw with its picture, and so in one call.
class ParticleBatch : public Node {
public:
    /// If the picture is missing, the systems keep their own.
    static std::shared_ptr<ParticleBatch> create(const std::string& pictureFile);

    const ParticlePicture& getPicture() const { return picture; }

private:
    ParticlePicture picture;
};

} // namespace ombrel
