// What the operating system knows of the machine and its user.
#include "host/desktop/system_facts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/base/format.h"
#include "engine/base/numeric.h"

namespace ombrel::system_facts {
namespace {

// Asks the operating system about the locale, the machine, the disk and the network, and makes
// random ids. The functions keep no state, so each call asks afresh. Where a lookup can fail, a
// plain value stands in, such as "en", 0 megabytes or offline.
utsname describeSystem() {
    utsname system{};
    uname(&system);
    return system;
}

} // namespace

std::string getLocale() {
    // This is the order of precedence in POSIX. A variable that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "en";
}

std::string toLanguageTag(std::string_view locale) {
    // Drops the encoding and the modifier: "ja_JP.UTF-8" becomes "ja_JP", then "ja-JP".
    std::string tag(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::replace(tag, '_', '-');
    if (tag == "C" || tag == "POSIX")
        return "en";

    // The dashes at both ends let a subtag be matched whole wherever it stands. "zh-TW" becomes
    // "-zh-tw-" and gives "zh-Hant". A stated script beats the region, so "zh-Hans-HK" stays
    // "zh-Hans", as does a bare "zh".
    std::string subtags = "-" + tag + "-";
    std::ranges::transform(subtags, subtags.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto has = [&](const char* subtag) { return subtags.find(subtag) != std::string::npos; };
    if (!subtags.starts_with("-zh-"))
        return tag;
    const bool traditional = !has("-hans-") && (has("-hant-") || has("-tw-") || has("-hk-") || has("-mo-"));
    return traditional ? "zh-Hant" : "zh-Hans";
}

std::string getMachineName() {
    return describeSystem().nodename;
}

std::string getMachineModel() {
    const utsname system = describeSystem();
    return format("%s %s", system.sysname, system.machine);
}

std::string getSystemVersion() {
    return describeSystem().release;
}

int getFreeMegabytes(const std::string& folder) {
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    return error ? 0 : saturate<int>(static_cast<double>(space.available) / (1024 * 1024));
}

bool isOnline() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool online = false;
    // Stops at the first running interface that is not the loopback, which is up even on a machine
    // without a network.
    for (const ifaddrs* entry = interfaces; entry && !online; entry = entry->ifa_next)
        online = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return online;
}

std::string createUuid() {
    std::random_device entropy;
    // The count must be from 1 to 32, as a shift by 32 is undefined.
    const auto bits = [&](int count) { return entropy() >> (32 - count); };
    // The literal 4 is the version. 0x8000 over 14 random bits sets the variant, so the fourth
    // group begins with 8, 9, a or b.
    return format("%08x-%04x-4%03x-%04x-%04x%08x", bits(32), bits(16), bits(12), 0x8000 | bits(14), bits(16), bits(32));
}

} // namespace ombrel::system_facts
