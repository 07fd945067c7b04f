// The particles of backs and items, fitted to the size of their view.
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "engine/io/property_list.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/particle_system.h"
#include "sprites/part_support.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

// Joins prefix and channel, so "startColor" reads "startColorRed", "startColorGreen" and so on.
// All four channels are read without checking that they are there.
ColorF readColor(const VariantMap& record, const std::string& prefix) {
    const auto channel = [&](const char* name) { return record[prefix + name].asFloat(); };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

// Lays the record over what the particle file set up: a setting changes when its key is present
// and otherwise keeps the file's value. Sizes and speeds are fractions of the parent's width, so a
// "startSize" of 0.1 in a view 300 wide becomes 30. Durations, lives and angles are taken as
// written.
void applyOverrides(Emitter& emitter, const VariantMap& record, Size parentSize) {
    const auto take = [&](float& setting, std::string_view key, float unit = 1) {
        if (record.has(key))
            setting = record[key].asFloat() * unit;
    };
    const auto takeVarying = [&](Varying<float>& setting, std::string_view key, std::string_view varianceKey,
                                 float unit = 1) {
        // Value and variance are checked apart, so a record may change one and leave the other as
        // the file has it.
        take(setting.value, key, unit);
        take(setting.variance, varianceKey, unit);
    };

    take(emitter.duration, "duration");
    takeVarying(emitter.startSize, "startSize", "var_startSize", parentSize.width);
    takeVarying(emitter.endSize, "finishSize", "var_finishSize", parentSize.width);
    takeVarying(emitter.speed, "speed", "var_speed", parentSize.width);
    takeVarying(emitter.life, "lifeSpan", "var_life");
    takeVarying(emitter.angle, "angle", "var_angle");
    takeVarying(emitter.startSpin, "startSpin", "var_startSpin");
    takeVarying(emitter.endSpin, "endSpin", "var_endSpin");

    if (record.has("max"))
        emitter.totalParticles = record["max"].asInt();
    // "var_x" decides for the pair: "var_y" on its own has no effect. The same goes for
    // "gravity_x" below.
    if (record.has("var_x"))
        emitter.positionVariance = parentSize.at(record["var_x"].asFloat(), record["var_y"].asFloat());
    // The record's vertical axis runs opposite to the emitter's, hence the changed sign: a
    // "gravity_y" of 0.5 is passed on as -0.5.
    if (record.has("gravity_x"))
        emitter.gravity = parentSize.at(record["gravity_x"].asFloat(), -record["gravity_y"].asFloat());
    // The alpha key is the switch for the whole color, so a record that gives "startColorRed"
    // without it changes nothing. The color's variance is left alone.
    if (record.has("startColorAlpha"))
        emitter.startColor.value = readColor(record, "startColor");
    if (record.has("finishColorAlpha"))
        emitter.endColor.value = readColor(record, "finishColor");
    if (record.has("blendFuncDestination"))
        emitter.blend =
            BlendFunc::fromNumbers(record["blendFuncSource"].asInt(), record["blendFuncDestination"].asInt());
}

/// The picture file to batch the particles on; empty when the emitter list carries its picture within it.
std::string findBatchTexture(const VariantMap& record) {
    // A texture named by the record wins, and the particle file is then not read here at all.
    if (record.has("texture"))
        return record["texture"].asString();
    const auto list = readPropertyList(record["name"].asString());
    return list["textureImageData"].asString().empty() ? list["textureFileName"].asString() : std::string();
}

void attach(Node& view, const ParticleSystemPtr& system, const std::string& batchTexture) {
    if (batchTexture.empty()) {
        OMBREL_LOG("パーティクルで表示します");
        return view.addChild(system);
    }
    // The batch, not the system, becomes the sibling of the view's other parts, so it has to take
    // over the system's depth. Cascading opacity lets a fade of the batch reach the particles in
    // it.
    OMBREL_LOG("バッチで表示します");
    const auto batch = ParticleBatch::create(batchTexture);
    batch->setCascadeOpacityEnabled(true);
    batch->addChild(system);
    view.addChild(batch, system->getLocalZOrder());
}

} // namespace

// Creates the systems whose records pass both the addable check and the disable flag, and
// publishes those that could be loaded.
void SupplementsManager::addParticle(const ViewBuild& build) {
    PartList<ParticleSystem> systems;
    for (const auto& element : DataManager::sharedManager().getParticleVector(build.onPopUp, build.id)) {
        auto record = element.asMap();
        if (!checkAddable(record) || isFlagSet(record["disableFlagID"].asFloat()))
            continue;
        // The order matters: the texture is read for the batch first and then erased, so that
        // `getParticle` does not set it on the system a second time.
        const auto batchTexture = findBatchTexture(record);
        record.erase("texture");
        if (const auto system = getParticle(build.view, record)) {
            attach(build.view, system, batchTexture);
            systems.push_back(system);
        }
    }
    build.publish(particles, systems);
}

// Builds a system placed and sized for `parent` but does not add it; that is left to the caller.
// Null when the file gives no system.
std::shared_ptr<ParticleSystem> SupplementsManager::getParticle(const Node& parent, const VariantMap& record) {
    auto system = getParticleFromPlist(record["name"].asString());
    if (!system)
        return nullptr;
    system->setPosition(parent.getContentSize().at(pointOf(record)));
    system->setLocalZOrder(record["zOrder"].asInt());
    // Applies to callers that leave "texture" in the record; `addParticle` has removed it by now.
    if (record.has("texture"))
        system->setTexture(TextureCache::getInstance().addImage(record["texture"].asString()));
    applyOverrides(system->getEmitter(), record, parent.getContentSize());
    OMBREL_LOG("パーティクルネーム%s", system->getName().c_str());
    return system;
}

// Sets what is common to these systems before any record is applied. The file's path doubles as
// the node's name.
std::shared_ptr<ParticleSystem> SupplementsManager::getParticleFromPlist(const std::string& file) {
    auto system = ParticleSystem::create(file);
    if (!system)
        return nullptr;
    system->setName(file);
    system->setAutoRemoveOnFinish(true);
    system->setPositionType(ParticleSystem::PositionType::Relative);
    return system;
}

} // namespace ombrel
