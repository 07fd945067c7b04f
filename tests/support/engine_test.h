// The fixture of every test that runs scenes: virtual time, a phone-sized window and no renderer.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "replay/virtual_device.h"

namespace ombrel {

class EngineTest : public testing::Test, public VirtualDevice {
protected:
    static constexpr Size kWindow{540, 1080};

    /// Starts with an empty scene running.
    EngineTest();
    /// Ends the scene while the fixture's members, which its nodes may refer to, still exist.
    void TearDown() override;

    /// Makes it the running scene, with its entrance finished.
    void run(std::shared_ptr<Scene> next);
    static Scene& scene();

    /// Adds the node to the running scene and hands it back.
    template <class T>
    static std::shared_ptr<T> add(std::shared_ptr<T> node) {
        scene().addChild(node);
        return node;
    }
};

} // namespace ombrel
