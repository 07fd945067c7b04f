// The title's fire, smoke, water and sparks. Places and sizes are fractions of the node that they play on.
#include "actions/title/particles.h"

#include "actions/base_action_manager.h"
#include "actions/particle_step.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/clipping_node.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

constexpr char kFireList[] = "fire.plist";
constexpr char kSmokeList[] = "smoke.plist";
/// The node name by which the bucket finds the hearth's fire.
constexpr char kFireName[] = "fire";

/// Flames double in size as they rise.
struct Fire {
    Vec2 place;
    Vec2 spread;
    float size = 0;
    float life = 0;
    int particles = 0;

    void operator()(ParticleSystem& system, Emitter& emitter, Size area) const {
        system.setPosition(area.at(place));
        system.setPositionType(ParticleSystem::PositionType::Relative);
        emitter.positionVariance = area.at(spread);
        emitter.startSize.value = size * area.width;
        emitter.endSize.value = 2 * emitter.startSize.value;
        emitter.speed.value = emitter.endSize.value;
        emitter.life.value = life;
        emitter.totalParticles = particles;
    }
};

/// A column that rises straight up.
struct Smoke {
    Vec2 place;
    Vec2 spread;
    /// In heights a second.
    float speed = 0;
    float startSize = 0;
    float endSize = 0;
    float life = 0;
    int particles = 0;

    void operator()(ParticleSystem& system, Emitter& emitter, Size area) const {
        system.setPosition(area.at(place));
        emitter.positionVariance = area.at(spread);
        emitter.angle = {90, 10};
        emitter.speed.value = speed * area.height;
        emitter.startSize.value = startSize * area.width;
        emitter.endSize.value = endSize * area.width;
        emitter.life.value = life;
        emitter.totalParticles = particles;
    }
};

// clang-format off
//                             place               spread            size   life  particles
constexpr Fire kHearthInRoom  {{0.9766f, 0.3854f}, {0.015f, 0.001f}, 0.02f, 0.8f, 80};
constexpr Fire kHearthAtWall  {{0.5f,    0.2617f}, {0.03f,  0.005f}, 0.04f, 1.0f, 80};
constexpr Fire kHearthCloseUp {{0.52f,   0.4375f}, {0.12f,  0.01f},  0.15f, 1.1f, 80};
constexpr Fire kBigFire       {{0.5f,    0.48f},   {0.2f,   0.01f},  0.18f, 1.3f, 100};
constexpr Fire kDistantFire   {{0.7988f, 0.4023f}, {0.0176f, 0},     0.03f, 0.6f, 60};

//                             place               spread        speed  start   end    life  particles
constexpr Smoke kKettleInRoom {{0.8516f, 0.6888f}, {0.03f, 0},   0.06f, 0.015f, 0.02f, 0.6f, 50};
constexpr Smoke kKettleCloseUp{{0.5f,    0.55f},   {0.1f,  0},   0.1f,  0.07f,  0.08f, 2.0f, 50};
constexpr Smoke kKettleInHand {{0.183f,  0.547f},  {0.02f, 0},   0.1f,  0.05f,  0.08f, 1.8f, 10};
constexpr Smoke kDistantSmoke {{0.7988f, 0.41f},   {0.01f, 0},   0.1f,  0.04f,  0.08f, 3.0f, 50};
constexpr Smoke kRisingSmoke  {{0.5f,    -0.1f},   {0.5f, 0.3f}, 0,     0.15f,  0.25f, 5.0f, 100};
// clang-format on

constexpr ColorF white(float alpha) {
    return {1, 1, 1, alpha};
}

void addEndlessSmoke(Node& parent, const Smoke& smoke) {
    if (const auto system = addParticles(parent, kSmokeList, smoke))
        system->getEmitter().duration = Emitter::kEndless;
}

} // namespace

void addHearthFire(Node& view, int back) {
    const Fire& fire = back == 1 ? kHearthInRoom : back == 13 ? kHearthAtWall : kHearthCloseUp;
    if (const auto system = addParticles(view, kFireList, fire))
        system->setName(kFireName);
}

void BaseActionManager::createSmoke(Node& view, int back) {
    addEndlessSmoke(view, back == 14 ? kKettleInRoom : kKettleCloseUp);
}

void addKettleSteam(Node& item) {
    addEndlessSmoke(item, kKettleInHand);
}

NodePtr addTwinkle(Node& parent, Vec2 position, float size) {
    return addParticles(parent, "kirakira.plist", [&](ParticleSystem& system, Emitter& emitter, Size /*area*/) {
        system.setPosition(position);
        system.setPositionType(ParticleSystem::PositionType::Relative);
        emitter.duration = Emitter::kEndless;
        emitter.startSize.value = size;
    });
}

ActionPtr smokePuff(Node& view) {
    return particleStep(share(view), kSmokeList, [](ParticleSystem& system, Emitter& emitter, Size area) {
        system.setPosition(area.at(0.5f, 0.45f));
        emitter.positionVariance = area.at(0.2f, 0.1f);
        emitter.totalParticles = 150;
        emitter.life.value = 1.5f;
        emitter.duration = 0.5f;
        emitter.startSize = {0.1f * area.width, 0.05f * area.width};
        emitter.endSize.value = 0.2f * area.width;
        emitter.startColor.value = white(0.6f);
        emitter.speed.value = 0.05f * area.width;
        emitter.gravity = {0, 0.1f * area.width};
        emitter.angle = {90, 270};
        emitter.endSpin = {30, 30};
    });
}

ActionPtr waterShower(Node& view) {
    return particleStep(share(view), "particle_shower.plist", [](ParticleSystem& system, Emitter& emitter, Size area) {
        system.setTexture(TextureCache::getInstance().addImage("particle_fire.png"));
        system.setPosition(area.at(0.5f, 0.55f));
        emitter.positionVariance = area.at(0.15f, 0);
        emitter.totalParticles = 800;
        emitter.life = {0.6f, 0.2f};
        emitter.duration = 0.75f;
        emitter.startSize = {0.05f * area.width, 0.03f * area.width};
        emitter.endSize = {0.06f * area.width, 0.02f * area.width};
        emitter.startColor.value = {0.5f, 0.5f, 1, 1};
        emitter.endColor.value = {0.5f, 0.5f, 1, 0};
        emitter.blend = kAdditiveBlend;
        emitter.speed = {area.width, 0.1f * area.width};
        emitter.gravity = {0, -2 * area.width};
        emitter.angle = {90, 20};
    });
}

ActionPtr fireOut(Node& view) {
    return act::call(guarded(view, [&view] {
        if (const auto fire = view.getChildByName<ParticleSystem>(kFireName))
            fire->getEmitter().duration = 0;
    }));
}

ActionPtr hitSparks(Node& view) {
    return particleStep(share(view), "particle_hit.plist", [](ParticleSystem& system, Emitter& emitter, Size area) {
        system.setPosition(area.at(0.4961f, 0.474f));
        system.setAutoRemoveOnFinish(false);
        emitter.speed.value /= 3;
    });
}

ActionPtr bigFire(Node& view) {
    return particleStep(share(view), kFireList, [](ParticleSystem& system, Emitter& emitter, Size area) {
        kBigFire(system, emitter, area);
        emitter.duration = 2.5f;
    });
}

ActionPtr distantFire(const NodePtr& shore) {
    return particleStep(shore, kFireList, kDistantFire);
}

ActionPtr distantSmoke(const NodePtr& shore) {
    return particleStep(shore, kSmokeList, [](ParticleSystem& system, Emitter& emitter, Size area) {
        kDistantSmoke(system, emitter, area);
        emitter.life.variance = 1;
        emitter.startColor = {white(0.35f), {}};
    });
}

ActionPtr risingSmoke(Node& view) {
    return act::call(guarded(view, [&view] {
        // The emitter lies below the view, where the lower bar is.
        const auto frame = Sprite::createRectangle(view.getContentSize(), colors::kBlack);
        frame->setPosition(view.getContentSize().center());
        const auto window = SupplementsManager::getInstance().createClippingNodeToCenter(frame, view);
        window->setContentSize(view.getContentSize());
        window->setLocalZOrder(1);
        addParticles(*window, kSmokeList, [](ParticleSystem& system, Emitter& emitter, Size area) {
            kRisingSmoke(system, emitter, area);
            emitter.speed.value = 0.2f * area.width;
            emitter.startColor = {white(0.35f), {}};
            emitter.endColor = {white(0), {}};
            emitter.blend = kNormalBlend;
        });
    }));
}

} // namespace ombrel
