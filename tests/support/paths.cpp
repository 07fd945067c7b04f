// Where tests find their inputs and leave their files.
#include "support/paths.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace ombrel {
namespace {

struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "ombrel-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), pattern);
        path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

} // namespace

std::filesystem::path resourcesDir() {
    return OMBREL_RESOURCES;
}

std::filesystem::path sourceDir() {
    return OMBREL_SOURCE_DIR;
}

const std::filesystem::path& scratchDir() {
    static const TemporaryFolder folder;
    return folder.path;
}

} // namespace ombrel
