// The birth, flight and drawing of particles.
#include "engine/scene/particle_system.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/io/encoding.h"
#include "engine/io/file_system.h"
#include "engine/io/property_list.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace ombrel {
namespace {

/// Editors export a life of zero with a variance for a burst; the rate has to stay finite.
constexpr float kShortestLife = 0.001f;

// A value of 10 with a variance of 3 gives 7 to 13.
float pick(Varying<float> range) {
    return range.value + range.variance * randomFloat(-1, 1);
}

// Each channel draws its own random number, and is clamped because the variance can carry it past
// 0 or 1.
ColorF pick(const Varying<ColorF>& range) {
    const auto channel = [&](float ColorF::*member) {
        return std::clamp(pick(Varying<float>{range.value.*member, range.variance.*member}), 0.0f, 1.0f);
    };
    return {channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a)};
}

// The marker is compared before any variance is applied, so a particle that keeps its start value
// keeps it exactly.
float pickEnd(Varying<float> range, float start) {
    return range.value == Emitter::kSameAsStart ? start : pick(range);
}

float mix(float from, float to, float progress) {
    return from + (to - from) * progress;
}

ColorF mix(ColorF from, ColorF to, float progress) {
    return {mix(from.r, to.r, progress), mix(from.g, to.g, progress), mix(from.b, to.b, progress),
            mix(from.a, to.a, progress)};
}

/// A frame of that name, or else a file.
SpriteFrame findPicture(const std::string& name) {
    const auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    return frame ? *frame : SpriteFrame::of(TextureCache::getInstance().addImage(name));
}

/// A picture file, perhaps compressed, in Base64.
TexturePtr decodeEmbeddedPicture(std::string text) {
    // Line breaks and indentation from the list go before decoding. The letter is taken as
    // unsigned, or bytes above 127 could count as negative and be dropped too.
    std::erase_if(text, [](unsigned char letter) { return letter <= ' '; });
    const std::string bytes = decodeBase64(text).value_or("");
    // Bytes that can be measured as a picture are decoded as they are; anything else is taken to
    // be compressed.
    const auto image = Image::decode(Image::measure(bytes) ? bytes : decompress(bytes).value_or(""));
    return image ? Texture::create(*image) : nullptr;
}

SpriteFrame loadPicture(const VariantMap& list, const std::string& listFile) {
    // An embedded picture wins over a named one. If it cannot be decoded, the name below is still
    // tried.
    if (const std::string embedded = list["textureImageData"].asString(); !embedded.empty()) {
        if (const auto texture = decodeEmbeddedPicture(embedded))
            return SpriteFrame::of(texture);
        OMBREL_NOTICE("The picture in %s is not shown: it is damaged, or no PNG or JPEG", listFile.c_str());
    }
    const std::string name = list["textureFileName"].asString();
    if (name.empty())
        return {};
    const auto& files = FileSystem::getInstance();
    // A file in the list's own folder comes first. Otherwise the bare name goes to `findPicture`,
    // where it may also be the name of a sprite frame.
    const std::string besideList = std::filesystem::path(files.resolve(listFile)).parent_path() / name;
    return findPicture(files.isFileExist(besideList) ? besideList : name);
}

} // namespace

bool ParticleSystem::init(const std::string& listFile) {
    const Variant root = readPropertyList(listFile);
    const VariantMap list = root.asMap();
    if (!list.has("maxParticles")) {
        if (!root.isNull())
            OMBREL_NOTICE("%s is not shown: it describes no particle emitter", listFile.c_str());
        return false;
    }
    emitter = Emitter::fromList(list);
    picture = ParticlePicture(loadPicture(list, listFile));
    setPosition(list["sourcePositionx"].asFloat(), list["sourcePositiony"].asFloat());
    restart();
    return true;
}

void ParticleSystem::setTexture(const TexturePtr& texture) {
    if (texture)
        picture = ParticlePicture(SpriteFrame::of(texture));
}

void ParticleSystem::setSpriteFrame(const SpriteFramePtr& frame) {
    if (frame)
        picture = ParticlePicture(*frame);
}

// Updating has to be switched on again here, because `update` switches it off when the system has
// finished. The redraw clears away the particles just dropped.
void ParticleSystem::restart() {
    particles.clear();
    elapsed = 0;
    owed = 0;
    emitting = true;
    setUpdating(true);
    invalidate();
}

// The old particles move before new ones are born, because `emit` already moves each newborn by
// its own share of the frame; the other order would move it twice.
void ParticleSystem::update(float seconds) {
    const bool wasEmpty = particles.empty();
    for (Particle& particle : particles)
        move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting)
        emit(seconds);
    // The state before the step counts as well, so that the frame in which the last particle dies
    // still wipes it off the screen.
    if (!wasEmpty || !particles.empty())
        invalidate();

    if (emitting || !particles.empty())
        return;
    // An updating node keeps the scheduler's quiet time at zero, so a finished system has to stop
    // updating before the loop can rest.
    setUpdating(false);
    if (autoRemove)
        removeFromParent();
}

// A negative duration never ends. Otherwise only the part of the frame within the duration emits:
// with a duration of 1, 0.95 elapsed and a frame of 0.1, `span` is 0.05 and emitting ends.
void ParticleSystem::emit(float seconds) {
    const bool endless = emitter.duration < 0;
    const float span = endless ? seconds : std::clamp(emitter.duration - elapsed, 0.0f, seconds);
    elapsed += seconds;
    emitting = endless || elapsed < emitter.duration;

    const int total = std::clamp(emitter.totalParticles, 0, Emitter::kMaxParticles);
    const auto capacity = static_cast<float>(total);
    // Without a rate of its own, the emitter replaces particles as fast as they die: 200 particles
    // with a life of 2 seconds make 100 a second. A life of zero gives a huge rate, which the cap
    // on the next line turns into one burst.
    const float rate = emitter.emissionRate.value_or(capacity / std::max(kShortestLife, emitter.life.value));
    // Fractions carry over between frames: 1.6 owed gives one birth and leaves 0.6, and another
    // 1.6 then makes 2.2, so two are born. The cap keeps a long frame from piling up more births
    // than there is room for.
    owed = std::min(capacity, owed + rate * span);
    const int due = saturate<int>(owed);
    owed -= static_cast<float>(due);

    const Vec2 birthplace = convertToWorldSpace({});
    // Births that find no room are lost, not put off, as they have already been taken off `owed`.
    // With four due in a full frame of 0.1 seconds, the newborns start at ages 0.075, 0.05, 0.025
    // and 0.
    for (int i = 0; i < due && std::ssize(particles) < total; ++i) {
        Particle particle = makeParticle(birthplace);
        // Births are spread over the frame, or a slow frame would show as a clump.
        move(particle, seconds - span * static_cast<float>(i + 1) / static_cast<float>(due));
        // A variance can make the life zero or negative, and such a particle is never stored.
        // `draw` relies on this when it divides by the life.
        if (particle.age < particle.life)
            particles.push_back(particle);
    }
}

// Fills in only what the emitter's mode uses. In radius mode the position stays at zero until
// `move`, which `emit` calls straight away, works it out.
ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 birthplace) const {
    Particle particle{.birthplace = birthplace, .angle = pick(emitter.angle), .life = pick(emitter.life)};
    particle.size.start = std::max(0.0f, pick(emitter.startSize));
    // The end is picked after the start, because it may have to repeat the value already drawn.
    particle.size.end = std::max(0.0f, pickEnd(emitter.endSize, particle.size.start));
    particle.spin = {pick(emitter.startSpin), pick(emitter.endSpin)};
    particle.color = {pick(emitter.startColor), pick(emitter.endColor)};
    if (emitter.mode == Emitter::Mode::Radius) {
        particle.radius.start = pick(emitter.startRadius);
        particle.radius.end = pickEnd(emitter.endRadius, particle.radius.start);
        particle.degreesPerSecond = pick(emitter.degreesPerSecond);
    } else {
        const Vec2 spread = emitter.positionVariance;
        particle.position = {spread.x * randomFloat(-1, 1), spread.y * randomFloat(-1, 1)};
        particle.velocity = Vec2::towards(particle.angle) * pick(emitter.speed);
        particle.radialAcceleration = pick(emitter.radialAcceleration);
        particle.tangentialAcceleration = pick(emitter.tangentialAcceleration);
    }
    return particle;
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    // In radius mode the position follows from the age alone and nothing adds up from frame to
    // frame. A radius going from 100 to 0 over 2 seconds is 75 at 0.5 seconds, and 90 degrees a
    // second have by then turned the particle by 45.
    if (emitter.mode == Emitter::Mode::Radius) {
        const float radius = mix(particle.radius.start, particle.radius.end, divide(particle.age, particle.life));
        particle.position = Vec2::towards(particle.angle + particle.degreesPerSecond * particle.age) * radius;
        return;
    }
    const Vec2 outward = particle.position * divide(1, particle.position.length());
    const Vec2 acceleration = emitter.gravity + outward * particle.radialAcceleration +
                              outward.perpendicular() * particle.tangentialAcceleration;
    // Half the acceleration step makes this exact while the acceleration is constant: from rest,
    // 100 over 0.1 seconds moves the particle by 0.5. The position must come first, since it needs
    // the velocity from the start of the step.
    particle.position += (particle.velocity + acceleration * (seconds / 2)) * seconds;
    particle.velocity += acceleration * seconds;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const auto* batch = dynamic_cast<const ParticleBatch*>(getParent());
    const ParticlePicture& chosen =
        batch != nullptr && batch->getPicture().whole.texture ? batch->getPicture() : picture;
    const SpriteFrame& shown = chosen.drawnIn(emitter.blend);
    if (!shown.texture)
        return;

    // A particle is the untrimmed picture squeezed into a square of side 1 around the origin.
    const Affine pictureToUnit{
        {divide(1, shown.originalSize.width), 0}, {0, divide(1, shown.originalSize.height)}, {-0.5f, -0.5f}};
    // Trimming does not shift the picture, because the box is measured within the untrimmed one: a
    // box from 16 to 48 in a picture 64 wide covers -0.25 to 0.25.
    Quad quad{.rect = pictureToUnit.applyToRect(shown.getTrimmedBox()),
              .textureCorners = shown.getTextureCorners(),
              .blend = emitter.blend};
    const Color4 tint = getDisplayedColor();
    Affine emitterToWorld = nodeToWorld;
    for (const Particle& particle : particles) {
        // Stored particles are younger than their life, so this stays below 1.
        const float progress = particle.age / particle.life;
        // This one vector holds both rotation and size, its length being the particle's side. The
        // minus makes a positive spin turn against the direction of `Vec2::towards`.
        const Vec2 xAxis = Vec2::towards(-mix(particle.spin.start, particle.spin.end, progress)) *
                           mix(particle.size.start, particle.size.end, progress);
        // Only the offset is replaced, so the emitter's present rotation and scale still act on
        // particles born earlier.
        if (positionType == PositionType::Free)
            emitterToWorld.offset = particle.birthplace;
        quad.color = modulate(toBytes(mix(particle.color.start, particle.color.end, progress)), tint);
        renderer.drawQuad(emitterToWorld * Affine{xAxis, xAxis.perpendicular(), particle.position}, quad,
                          shown.texture);
    }
}

std::shared_ptr<ParticleBatch> ParticleBatch::create(const std::string& pictureFile) {
    auto batch = std::make_shared<ParticleBatch>();
    batch->picture = ParticlePicture(findPicture(pictureFile));
    return batch;
}

} // namespace ombrel
