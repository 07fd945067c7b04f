// What a phone would supply, taken from the command line instead.
#include "app/launch_options.h"

#include <iostream>
#include <regex>

#include <CLI/CLI.hpp>

#include "engine/application.h"
#include "engine/base/format.h"

namespace ombrel {
namespace {

// Binds each command-line option to a field of the caller's LaunchOptions and lets CLI11 do the
// parsing. Two helpers vet the values that need more than a type: parseSize throws, while
// checkLanguage returns its complaint as text. Either way the failure reaches parseCommandLine as
// a ParseError, which it turns into one line and an exit status. An empty optional is the signal
// to go on and launch.
constexpr int kUsageStatus = 2;
constexpr float kShortestSide = 100;
constexpr float kLongestSide = 8192;

// The whole text must match, so "540x1080" gives 540 and 1080, while "540x1080px" is refused. Both
// limits are inclusive and are tested on the shorter and the longer side: "99x500" has the right
// form but fails on its 99.
Size parseSize(const std::string& text) {
    if (std::smatch sides; std::regex_match(text, sides, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
        const Size size{std::stof(sides[1]), std::stof(sides[2])};
        if (std::min(size.width, size.height) >= kShortestSide && std::max(size.width, size.height) <= kLongestSide)
            return size;
    }
    throw CLI::ValidationError("--size", format("'%s' is not a size such as 540x1080, with sides from %.0f to %.0f",
                                                text.c_str(), kShortestSide, kLongestSide));
}

// Follows CLI11's contract for a validator: an empty string accepts the value, and any other
// string is the error message.
std::string checkLanguage(const std::string& text) {
    const bool wellFormed = std::regex_match(text, std::regex(R"([a-z]{2,3}([-_.@][-\w.@]{1,32})?)"));
    if (!wellFormed)
        return "'" + text + "' is not a language tag such as en or zh-Hant";
    // Only a system language that the game lacks falls back to English; one that is asked for by name is a mistake.
    if (languageOfTag(text) == Language::Other)
        return "'" + text + "' is none of the game's languages, which are en, ja, ko, zh-Hans and zh-Hant";
    return "";
}

} // namespace

// `command` keeps references to `options` after this returns, so it must not parse again once
// `options` is gone. Fields whose option is not given keep the values they came with.
std::optional<int> parseCommandLine(CLI::App& command, LaunchOptions& options, int argc, const char* const* argv) {
    command.add_option("--resources", options.resources, "The game's resources (default: beside the program)")
        ->type_name("DIR");
    command.add_option("--data-dir", options.dataDir, "Where progress and settings are kept")->type_name("DIR");
    command.add_option("--lang", options.language, "en, ja, ko, zh-Hans or zh-Hant (default: the system's)")
        ->type_name("TAG")
        ->check(checkLanguage);
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); },
            "The size of the screen (default: 540x1080)")
        ->type_name("WxH");
    command.add_flag("--tablet", options.tablet, "Lay the screens out for a tablet");
    command.add_flag("--verbose", options.verbose, "Write the engine's log to standard error");

    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so it has to be caught first; otherwise a request for
        // help would be reported as a usage error.
        return command.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << command.get_name() << ": " << error.what() << '\n';
        return kUsageStatus;
    }
}

} // namespace ombrel
