// Feeds arbitrary bytes to one of the engine's readers, and then uses whatever it made of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "replay/temporary_folder.h"

namespace ombrel {

/// Owns a tiny screen, a clock, and a resource folder that holds the picture "page.png". One at a time.
class Harness {
public:
    /// Each format has a folder of that name under seeds/.
    static std::vector<std::string> getFormats();

    explicit Harness(const std::string& name);
    ~Harness();

    /// Whether the reader accepted the bytes. Throws std::logic_error when it broke one of its promises.
    bool feed(std::string_view bytes);

private:
    struct Format {
        const char* name;
        bool (Harness::*read)(std::string_view bytes);
    };
    static const Format kFormats[];

    bool readPropertyList(std::string_view bytes);
    bool readSpriteSheet(std::string_view bytes);
    bool readEmitter(std::string_view bytes);
    bool readBitmapFont(std::string_view bytes);
    bool readSkeleton(std::string_view bytes);
    bool readArchive(std::string_view bytes);
    bool readPicture(std::string_view bytes);

    /// Gives the file's path.
    std::string write(const std::string& name, std::string_view bytes) const;
    void runFrame(double seconds);

    const Format* format;
    TemporaryFolder folder;
    VirtualClock clock;
};

} // namespace ombrel
