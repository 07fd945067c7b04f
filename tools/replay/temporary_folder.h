// A new folder that goes with its owner.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace ombrel {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "ombrel-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), pattern);
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        if (getpid() == creator) // a fork that ends leaves the folder to its parent
            std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& getPath() const { return path; }

private:
    std::filesystem::path path;
    pid_t creator = getpid();
};

} // namespace ombrel
