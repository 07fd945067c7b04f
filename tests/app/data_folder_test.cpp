// Which folder the progress is kept in, as the environment and the options name it.
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gmock/gmock.h>
#include <unistd.h>

#include "app/app_delegate.h"
#include "app/launch.h"
#include "engine/io/file_system.h"
#include "support/engine_test.h"
#include "support/paths.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

/// Sets a variable, or unsets it for nullopt, until the end of the scope.
class ScopedVariable {
public:
    // The old value is copied into a string before set() runs, since setenv may invalidate the
    // pointer that getenv returned. A variable that was unset leaves before empty, and the
    // destructor then unsets it again.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name(name) {
        if (const char* old = std::getenv(name))
            before = old;
        set(value);
    }
    // A copy would restore the variable a second time, at the end of its own scope.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { set(before); }

private:
    void set(const std::optional<std::string>& value) const {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    // Only the pointer is kept, so the name must outlive the object; the string literals used
    // below do.
    const char* name;
    std::optional<std::string> before;
};

class DataFolder : public EngineTest {
protected:
    // The file system is one shared instance, so the folder that start() chose would otherwise
    // stay in force for the tests that follow.
    ~DataFolder() override { FileSystem::getInstance().setWritablePath(writable, {}); }

    std::string start(const LaunchOptions& options) {
        setUpDevice(options, std::make_shared<DesktopHost>(getHostOptions(options)));
        return FileSystem::getInstance().getWritablePath();
    }

    // Read while the fixture is built, before a test body can call start().
    const std::string writable = FileSystem::getInstance().getWritablePath();
    AppDelegate app{kWindow};
};

TEST_F(DataFolder, TheEnvironmentNamesItOnlyByAnAbsolutePathAndAnOptionMayBeRelative) {
    const std::string home = scratchDir() / "home";
    const ScopedVariable homeVariable("HOME", home);
    const struct {
        std::optional<std::string> dataHome;
        std::string dataDir;
        std::string expected;
    } cases[] = {
        {std::nullopt, "", home + "/.local/share/ombrel/"},
        {"", "", home + "/.local/share/ombrel/"},
        {"relative/share", "", home + "/.local/share/ombrel/"},
        {(scratchDir() / "share").string(), "", (scratchDir() / "share/ombrel/").string()},
        {(scratchDir() / "share").string(), "mine", (scratchDir() / "mine/").string()},
    };
    // The working directory becomes the scratch folder, so the relative option "mine" ends up as
    // scratch/mine/. There the option wins over XDG_DATA_HOME, and no ombrel/ is appended to it.
    const fs::path before = fs::current_path();
    ASSERT_EQ(chdir(scratchDir().c_str()), 0);
    for (const auto& [dataHome, dataDir, expected] : cases) {
        const ScopedVariable dataHomeVariable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(start({.resources = resourcesDir(), .dataDir = dataDir}), expected)
            << dataHome.value_or("unset") << " " << dataDir;
        EXPECT_TRUE(fs::is_directory(expected));
    }
    // A relative XDG_DATA_HOME that was followed would have made its folder here, in the working
    // directory.
    EXPECT_FALSE(fs::exists(scratchDir() / "relative"));

    // An empty home names no folder, so the progress has none unless an option names it.
    const ScopedVariable noHome("HOME", "");
    const ScopedVariable noDataHome("XDG_DATA_HOME", std::nullopt);
    EXPECT_THAT([&] { start({.resources = resourcesDir()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("--data-dir")));
    EXPECT_FALSE(fs::exists(scratchDir() / ".local"));
    EXPECT_EQ(chdir(before.c_str()), 0);
}

} // namespace
} // namespace ombrel
