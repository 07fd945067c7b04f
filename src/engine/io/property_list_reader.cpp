// Reads XML property lists into variants.
#include <charconv>
#include <limits>

#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/io/file_writer.h"
#include "engine/io/property_list.h"

namespace ombrel {
namespace {

// The text is parsed into a pugixml tree, and parseValue walks that tree, calling parseArray and
// parseDictionary, which call it back for their children. A refusal at any depth is an empty
// optional that each caller passes up, so one bad element discards the whole list and no partial
// value gets out. The two functions that read files share readFile and differ in who hears of a
// failure and in what happens to the file.
constexpr std::size_t kMaxSize = 64 << 20;
// Bounds the recursion, and so the stack that a hostile nesting can use. The root has depth 0 and
// each container adds one, so a value inside 128 containers is still read and one inside 129 is
// refused.
constexpr int kMaxDepth = 128;

std::optional<Variant> parseValue(pugi::xml_node element, int depth);

/// This node or the first sibling after it that is an element.
pugi::xml_node skipToElement(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

// A null node has a null sibling, so this may be called past the end and gives a null node again.
pugi::xml_node nextElement(pugi::xml_node node) {
    return skipToElement(node.next_sibling());
}

/// Comments and CDATA sections cut a text into several nodes.
std::string getText(pugi::xml_node element) {
    auto node = element.first_child();
    // An element without children gives a null node here, whose value is the empty string, so an
    // empty string element reads as "".
    std::string text = node.value();
    while ((node = node.next_sibling()))
        text += node.value();
    return text;
}

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    // For blank text the search gives npos, and npos + 1 wraps to 0, which leaves an empty view.
    // The min in the next step then keeps the prefix within that empty view.
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    // from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number has to use up the whole text: "12px" stops at the p and is refused. Empty text
    // and a number beyond the range of double come back as errors.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// The limits are compared as doubles, which hold every int and unsigned exactly, so a number that
// passes can be cast without overflow. That would not be true of 64-bit types, whose largest value
// rounds up.
template <class Integer>
bool fits(double number) {
    return number >= std::numeric_limits<Integer>::min() && number <= std::numeric_limits<Integer>::max();
}

// With a 32-bit int, 2147483647 stays an int, 3000000000 becomes unsigned, and both 5000000000 and
// -3000000000 stay doubles. The text goes through a double first, so whole numbers beyond 2^53 may
// be rounded.
std::optional<Variant> parseInteger(std::string_view text) {
    const auto number = parseNumber(text);
    if (!number)
        return std::nullopt;
    if (fits<int>(*number))
        return static_cast<int>(*number);
    if (fits<unsigned>(*number))
        return static_cast<unsigned>(*number);
    return *number;
}

std::optional<Variant> parseArray(pugi::xml_node array, int depth) {
    VariantList list;
    for (auto element = skipToElement(array.first_child()); element; element = nextElement(element)) {
        auto value = parseValue(element, depth);
        if (!value)
            return std::nullopt;
        list.push_back(std::move(*value));
    }
    return list;
}

std::optional<Variant> parseDictionary(pugi::xml_node dictionary, int depth) {
    VariantMap map;
    for (auto key = skipToElement(dictionary.first_child()); key;) {
        // Keys and values are siblings that take turns. A last key without a value gives a null
        // element here, which parseValue refuses, and the dictionary with it.
        const auto element = nextElement(key);
        auto value = parseValue(element, depth);
        if (!value || key.name() != std::string_view("key"))
            return std::nullopt;
        map.set(getText(key), std::move(*value));
        key = nextElement(element);
    }
    return map;
}

// A null node has an empty name, which matches no branch, so callers pass on what they found
// without testing it.
std::optional<Variant> parseValue(pugi::xml_node element, int depth) {
    if (depth > kMaxDepth)
        return std::nullopt;
    const std::string_view name = element.name();
    if (name == "string" || name == "data" || name == "date")
        return getText(element);
    if (name == "integer")
        return parseInteger(element.child_value());
    // An optional double turns into an optional Variant: a refused number stays absent and does
    // not become a Variant that holds nothing.
    if (name == "real")
        return parseNumber(element.child_value());
    if (name == "true" || name == "false")
        return name == "true";
    if (name == "dict")
        return parseDictionary(element, depth + 1);
    if (name == "array")
        return parseArray(element, depth + 1);
    return std::nullopt;
}

/// Nothing for a missing file; the one that is damaged is told in the log, or as a notice when `tell` is set.
std::optional<Variant> readFile(std::string_view path, bool tell) {
    auto& files = FileSystem::getInstance();
    const auto xml = files.read(path);
    if (!xml) {
        // The read fails both for a missing file and for one that is there but unreadable, so the
        // file is looked up again to tell them apart.
        if (tell && files.isFileExist(path))
            OMBREL_NOTICE("%s is not used: it cannot be read", std::string(path).c_str());
        return std::nullopt;
    }
    auto root = parsePropertyList(*xml);
    if (!root && tell)
        OMBREL_NOTICE("%s is not used: it is not a property list", std::string(path).c_str());
    else if (!root)
        OMBREL_LOG("%s is not a property list", std::string(path).c_str());
    return root;
}

} // namespace

std::optional<Variant> parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    // The size is tested before pugixml builds a tree several times as large. The extra flag keeps
    // blank text when it is the only child, so a string of one space survives, while the
    // indentation between elements is still dropped.
    if (xml.size() > kMaxSize ||
        !document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    // Without a plist element, or with an empty one, the chain of calls yields a null node and the
    // text is refused. Elements after the first are not looked at.
    return parseValue(skipToElement(document.child("plist").first_child()), 0);
}

Variant readPropertyList(std::string_view path, bool essential) {
    // The app's and the title's own files, which the game reads as empty when they are damaged.
    if (auto root = readFile(path, /*tell=*/true))
        return *std::move(root);
    // A damaged file also gets here, but readFile has told of it already, so only the missing one
    // is told now.
    if (essential && !FileSystem::getInstance().isFileExist(path))
        OMBREL_NOTICE("%s is missing, so the game goes on without what it holds", std::string(path).c_str());
    return {};
}

Variant readSaveFile(const std::string& path, Variant::Kind kind) {
    if (!FileSystem::getInstance().isFileExist(path))
        return {};
    // A save that cannot be read is put aside, and its owner says what that means.
    const auto root = readFile(path, /*tell=*/false);
    // The kind must match exactly. A file that parses well but has, say, a list where a map is
    // asked for is treated like a damaged one.
    if (root && root->getKind() == kind)
        return *root;
    if (root)
        OMBREL_LOG("%s holds the wrong kind of value", path.c_str());
    FileWriter::getInstance().keepAside(path);
    return {};
}

} // namespace ombrel
