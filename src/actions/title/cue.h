// An action key of the title's data, such as "use_key_0", read as a verb, an object and an index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/common.h"
#include "data/data_manager.h"

namespace ombrel {

struct Cue {
    explicit Cue(std::string_view key) : words(Common::splitString(key, "_")) {}

    /// Empty when the key has no such word.
    std::string word(std::size_t position) const { return position < words.size() ? words[position] : ""; }
    /// The number that a word starts with, or 0.
    int number(std::size_t position) const { return Variant(word(position)).asInt(); }

    const std::vector<std::string> words;
    const std::string verb = word(0);
    const std::string object = word(1);
    const int index = number(2);
    /// Where the player is.
    const int back = DataManager::sharedManager().getNowBack();
};

} // namespace ombrel
