// What the operating system knows of the machine and its user.
#pragma once

#include <string>
#include <string_view>

namespace ombrel::system_facts {

/// The user's locale for messages, such as "ja_JP.UTF-8"; "en" when none is set.
std::string getLocale();
/// A language tag or a locale name, written as a phone would: "ja-JP", and Chinese always with its script.
std::string toLanguageTag(std::string_view locale);

std::string getMachineName();
std::string getMachineModel();
std::string getSystemVersion();
/// On the disk that holds the folder.
int getFreeMegabytes(const std::string& folder);
/// Whether a network interface is up. Nothing is sent to find out.
bool isOnline();
/// A random one, of version 4.
std::string createUuid();

} // namespace ombrel::system_facts
