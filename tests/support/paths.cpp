// Where tests find their inputs and leave their files.
#include "support/paths.h"

#include "replay/temporary_folder.h"

namespace ombrel {

std::filesystem::path resourcesDir() {
    return OMBREL_RESOURCES;
}

std::filesystem::path sourceDir() {
    return OMBREL_SOURCE_DIR;
}

const std::filesystem::path& scratchDir() {
    static const TemporaryFolder folder;
    return folder.getPath();
}

} // namespace ombrel
