// The fixture of tests that put pictures and parts on a view.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/sprite.h"
#include "support/blank_frames.h"
#include "support/sound_recorder.h"
#include "support/title_test.h"

namespace ombrel {

class StageTest : public TitleTest {
protected:
    using Map = VariantMap;
    using List = VariantList;
    using Names = std::vector<std::string>;

    static constexpr Size kView{600, 900};

    StageTest() { addPictures({"empty.png"}); }

    /// Pictures of a view's proportions, at half its size.
    static void addPictures(std::initializer_list<std::string> names) { addBlankFrames(names, kView * 0.5f); }
    /// "stem_0.png" and so on.
    static void addNumberedPictures(const std::string& stem, int count) {
        for (int number = 0; number < count; ++number)
            addPictures({stem + "_" + std::to_string(number) + ".png"});
    }
    static bool shows(const Sprite& sprite, const std::string& picture) {
        return sprite.getSpriteFrame() == SpriteFrameCache::getInstance().getSpriteFrameByName(picture);
    }
    static Names childNames(const Node& parent) {
        Names names;
        for (const auto& child : parent.getChildren())
            names.push_back(child->getName());
        return names;
    }

    static Map setting(const std::string& key, int value) { return {{"key", key}, {"value", value}}; }
    /// An answer record whose puzzle has been solved, and stays drawn so.
    Map solved(const Variant& answer) {
        data.setEnableFlag(99);
        return {{"answer", answer}, {"secure", true}, {"enFlagID", 99}};
    }
    /// A temporary flag as text; empty while it is unset.
    std::string stored(const std::string& key) const { return data.getTemporaryFlag(key).asString(); }

    SpritePtr view = add(Sprite::createRectangle(kView));
    SoundRecorder sounds;
};

/// Matches a point within a tenth of a unit.
inline auto isAt(float x, float y) {
    return testing::FieldsAre(testing::FloatNear(x, 0.1f), testing::FloatNear(y, 0.1f));
}

} // namespace ombrel
