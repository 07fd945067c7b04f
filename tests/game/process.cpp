// Launching the game many times from one test.
#include "game/process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/format.h"
#include "engine/io/property_list.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

constexpr char kMessageFile[] = "message.plist";
/// In seconds of the processor, which a busy machine does not use up. Far more than the whole game takes.
constexpr rlimit kHangLimit{280, 290};

// Counts every part recorded for the running test, so it needs one: outside a test
// current_test_info() is null.
int countFailures() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

[[noreturn]] void runAndExit(const std::function<void()>& work) {
    // Set in the child alone, so the parent keeps its own limits. Past the soft limit the kernel
    // sends SIGXCPU, which by default ends the process.
    setrlimit(RLIMIT_CPU, &kHangLimit);
    // The fork copies the parent's test result too. With 2 parts inherited, 2 at the end mean
    // success and 3 mean failure.
    const int inherited = countFailures();
    try {
        work();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // Exiting here keeps the child from returning into the parent's test and running the rest of
    // the suite a second time.
    std::exit(countFailures() == inherited ? EXIT_SUCCESS : EXIT_FAILURE);
}

int readSetting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::stoi(text) : usual;
}

} // namespace

Ending runApart(const std::function<void()>& work) {
    writeScratch(kMessageFile, "");
    // Output still buffered at the fork would be in both processes, and be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        runAndExit(work);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        throw std::system_error(errno, std::generic_category(), "fork");
    // A status of 0 means a normal exit with code 0; a death by signal is never 0.
    return {.succeeded = status == 0,
            .killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
            .message = parsePropertyList(readScratch(kMessageFile)).value_or(Variant())};
}

Ending playApart(const std::filesystem::path& dataDir, const std::function<void(Player&)>& play) {
    // The Player is destroyed before runAndExit counts again, so failures during its shutdown
    // count as well.
    return runApart([&] {
        Player player(getLaunchOptions(dataDir), Player::Graphics::None);
        play(player);
    });
}

void tellParent(const Variant& message) {
    writeScratch(kMessageFile, formatPropertyList(message));
}

void pullThePlug() {
    // SIGKILL cannot be caught, so no destructor, exit handler or stream flush runs.
    kill(getpid(), SIGKILL);
    std::abort();
}

LaunchOptions getLaunchOptions(const std::filesystem::path& dataDir) {
    return {.resources = resourcesDir(), .dataDir = dataDir, .language = "en"};
}

std::filesystem::path newDataDir() {
    static int count = 0;
    auto folder = scratchDir() / format("data%d", ++count);
    std::filesystem::create_directory(folder);
    return folder;
}

int getRounds(int usual) {
    return readSetting("OMBREL_ROUNDS", usual);
}

std::uint32_t getSeed() {
    return static_cast<std::uint32_t>(readSetting("OMBREL_SEED", 1));
}

} // namespace ombrel
