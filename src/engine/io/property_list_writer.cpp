// Writes variants as XML property lists.
#include "engine/io/property_list.h"

namespace ombrel {
namespace {

// All the functions append to one string that is passed down by reference, with the depth as the
// number of leading tabs. appendValue chooses the element by the kind of the variant, and hands
// containers to appendArray and appendDictionary, which call it back for what they hold.
constexpr const char* kPrologue = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
constexpr const char* kEpilogue = "</plist>\n";

void appendEscaped(std::string& xml, std::string_view text) {
    // Works byte by byte. The bytes of a UTF-8 sequence are 0x80 and above, which a signed char
    // holds as negative numbers; without the cast to unsigned they would count as control
    // characters and be dropped.
    for (const char letter : text) {
        if (letter == '&')
            xml += "&amp;";
        else if (letter == '<')
            xml += "&lt;";
        else if (letter == '>')
            xml += "&gt;";
        else if (letter == '\r')
            xml += "&#13;"; // a reader turns a bare one into a line feed
        else if (static_cast<unsigned char>(letter) >= ' ' || letter == '\n' || letter == '\t')
            xml += letter; // XML has no way to write the other control characters
    }
}

void appendLine(std::string& xml, std::size_t depth, std::string_view line) {
    xml.append(depth, '\t').append(line) += '\n';
}

// Only the text is escaped, so the name has to be a plain element name, as the literals of the
// callers are.
void appendElement(std::string& xml, std::size_t depth, std::string_view name, std::string_view text) {
    xml.append(depth, '\t').append("<").append(name).append(">");
    appendEscaped(xml, text);
    xml.append("</").append(name).append(">\n");
}

void appendValue(std::string& xml, std::size_t depth, const Variant& value);

void appendArray(std::string& xml, std::size_t depth, const VariantList& list) {
    appendLine(xml, depth, "<array>");
    for (const Variant& element : list)
        appendValue(xml, depth + 1, element);
    appendLine(xml, depth, "</array>");
}

// A template, because it serves both the maps keyed by text and those keyed by integers; an
// integer key 7 is written as "7".
void appendDictionary(std::string& xml, std::size_t depth, const auto& map) {
    appendLine(xml, depth, "<dict>");
    for (const auto& [key, value] : map) {
        // The key has to be skipped along with the value. A key written alone would make the
        // reader take the next key for its value and refuse the file.
        if (value.isNull())
            continue;
        appendElement(xml, depth + 1, "key", Variant(key).asString());
        appendValue(xml, depth + 1, value);
    }
    appendLine(xml, depth, "</dict>");
}

void appendValue(std::string& xml, std::size_t depth, const Variant& value) {
    using enum Variant::Kind;
    switch (value.getKind()) {
    // An empty element of a list leaves no trace, so the ones after it move up: a list of 1,
    // empty, 3 reads back as 1, 3.
    case None:
        return;
    case Bool:
        return appendLine(xml, depth, value.asBool() ? "<true/>" : "<false/>");
    case Byte:
    case Int:
    case Unsigned:
        return appendElement(xml, depth, "integer", value.asString());
    case Float:
    case Double:
        return appendElement(xml, depth, "real", value.asString());
    case String:
        return appendElement(xml, depth, "string", value.asString());
    case List:
        return appendArray(xml, depth, value.asList());
    case Map:
        return appendDictionary(xml, depth, value.asMap());
    case IntMap:
        return appendDictionary(xml, depth, value.asIntMap());
    }
}

} // namespace

// An empty root gives a plist with nothing in it, which parsePropertyList refuses.
std::string formatPropertyList(const Variant& root) {
    std::string xml = kPrologue;
    appendValue(xml, 0, root);
    return xml + kEpilogue;
}

} // namespace ombrel
