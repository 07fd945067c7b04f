// A stage sprite that places itself by fractions of its parent, at the parent's width.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/variant.h"
#include "sprites/escape_stage_sprite.h"

namespace ombrel {

struct AnchorOptions {
    /// The picture of an entry without a "name".
    std::string defaultName;
    /// The close-up angle that the entry's gate is tested with; the showing angle when absent.
    std::optional<int> angle;
    /// Shows the picture whatever the gate says.
    bool skipCheck = false;
};

/// Anchor and position are the same fractions, so a picture drawn in the frame of the whole view stays in place and
/// turns or scales about that point of the view.
class AnchorSprite : public EscapeStageSprite {
public:
    /// Null when there is no such picture.
    static std::shared_ptr<AnchorSprite> create(Vec2 anchor, Size parentSize, const std::string& fileName,
                                                bool hidden = false);
    /// Placed by an `AnchorEntry`, if there is a parent to place it on; never added to it. A missing picture gives a
    /// blank sprite, and a refused entry one that is blank and disabled.
    static std::shared_ptr<AnchorSprite> create(const VariantMap& entry, const Node* parent,
                                                const AnchorOptions& options = {});

    bool initWithAnchor(Vec2 anchor, Size parentSize, const std::string& fileName, bool hidden = false);
    bool initWithEntry(const VariantMap& entry, const Node* parent, const AnchorOptions& options = {});

    /// Whether the entry's gate refused the picture.
    bool getDisabled() const { return disabled; }
    void setDisabled(bool value) { disabled = value; }
    /// Whether a part's temporary-flag key ends in its number.
    bool getAppendButtonIndexToKey() const { return appendButtonIndexToKey; }
    void setAppendButtonIndexToKey(bool value) { appendButtonIndexToKey = value; }
    /// Parts with a position of their own tend to share one picture name, so their keys need the number.
    void setAppendButtonIndexToKeyWithMap(const VariantMap& entry);

private:
    void placeOn(Size parentSize, const VariantMap& entry);

    bool disabled = false;
    bool appendButtonIndexToKey = false;
};

} // namespace ombrel
