// Runs each test in a process of its own, because the game's managers live as long as the process does.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <fnmatch.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/theme.h"
#include "engine/base/random.h"
#include "engine/io/file_system.h"
#include "engine/text/font.h"
#include "support/paths.h"

namespace {

/// Every test reads the built resources as the app does, and writes into a folder of its own.
void setUpFiles() {
    // The GL driver keeps the shaders it compiles below the home folder that the system, not HOME, names.
    setenv("MESA_SHADER_CACHE_DIR", (ombrel::scratchDir() / "shader-cache").c_str(), 1);
    auto& files = ombrel::FileSystem::getInstance();
    files.setResourceRoot(ombrel::resourcesDir());
    files.addSearchPath("sounds/");
    ombrel::Font::setFallback(ombrel::fonts::kCjk);
    files.setWritablePath(ombrel::scratchDir() / "writable", {}); // which is new, so there is no journal to complete
}

bool matchesAny(const std::string& patterns, const std::string& name) {
    std::istringstream list(patterns);
    for (std::string pattern; std::getline(list, pattern, ':');)
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
            return true;
    return false;
}

/// The tests that a filter of the form "WANTED:WANTED-UNWANTED:UNWANTED" selects.
std::vector<std::string> findTests(const std::string& filter) {
    const auto dash = filter.find('-');
    const std::string wanted = dash == 0 ? "*" : filter.substr(0, dash);
    const std::string unwanted = dash == std::string::npos ? "" : filter.substr(dash + 1);
    std::vector<std::string> names;
    const auto& program = *testing::UnitTest::GetInstance();
    for (int s = 0; s < program.total_test_suite_count(); ++s) {
        const auto& suite = *program.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
            if (matchesAny(wanted, name) && !matchesAny(unwanted, name))
                names.push_back(std::move(name));
        }
    }
    return names;
}

bool passesAlone(char* program, const std::string& name) {
    std::string filter = "--gtest_filter=" + name;
    std::string brief = "--gtest_brief=1";
    const std::vector<char*> arguments{program, filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program, nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
/// GCC 12's sanitizer runtime takes a block of a library's dynamic thread-local storage that starts 16 bytes into a
/// page for one with a header before it, as older C libraries wrote, and reads its range from that. The GL driver's
/// block lands there on some machines, and then the leak check at exit reads a range made of whatever precedes it, and
/// dies after every test has passed. Without the guess the check still reaches that storage, through the heap blocks
/// that point to it.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const auto names = findTests(GTEST_FLAG_GET(filter));
    if (names.size() <= 1 || GTEST_FLAG_GET(list_tests)) {
        setUpFiles();
        ombrel::seedRandom(1); // so that a test draws the same chance on every run
        return RUN_ALL_TESTS();
    }

    std::vector<std::string> failed;
    for (const auto& name : names)
        if (!passesAlone(argv[0], name))
            failed.push_back(name);
    for (const auto& name : failed)
        std::printf("FAILED %s\n", name.c_str());
    std::printf("%zu passed, %zu failed\n", names.size() - failed.size(), failed.size());
    return failed.empty() ? 0 : 1;
}
