// The user-data store and the encoding of its file.
#include "core/user_data_manager.h"

#include <utility>

#include "core/common.h"
#include "core/debug_manager.h"
#include "core/value_helper.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/io/file_system.h"
#include "engine/io/file_writer.h"
#include "engine/io/property_list.h"

namespace ombrel {
namespace {

// Keeps the player's data twice: `values` in plain form for reading, and `encodedValues` as the
// file holds it, with keys and scalars in Base64. The first getInstance loads the file and decodes
// it; setValue then updates both copies, and save writes the encoded one. Lists and maps are
// converted recursively, maps by way of putEncoded and decodeMap. A debug build adds a readable
// mirror of each entry, which decoding skips.
std::string getFilePath() {
    return FileSystem::getInstance().getWritablePath() + UserDataManager::kFileName;
}

bool mirrorsValues() {
    return DebugManager::getInstance().getEnvironment() == BuildEnvironment::Debug;
}

/// The text that the file holds for a scalar, before Base64.
std::string toStoredText(const Variant& scalar) {
    switch (scalar.getKind()) {
    case Variant::Kind::Byte:
        // The byte itself, not its number in digits: 65 is stored as "A".
        return std::string(1, static_cast<char>(scalar.asByte()));
    case Variant::Kind::Float:
        // A fixed seven decimals: 0.5 becomes "0.5000000", and anything below 0.00000005 becomes
        // zero.
        return format("%.7f", scalar.asFloat());
    case Variant::Kind::Double:
        return format("%.16f", scalar.asDouble());
    default:
        return scalar.asString();
    }
}

void putEncoded(VariantMap& encoded, const std::string& key, const Variant& value) {
    encoded.set(Common::base64Encode(key), UserDataManager::encodeValue(value));
    UserDataManager::setValueForDebug(key, value, encoded);
}

VariantList convertEach(const VariantList& list, Variant (*convert)(const Variant&)) {
    VariantList converted;
    for (const auto& element : list)
        converted.push_back(convert(element));
    return converted;
}

VariantMap decodeMap(const VariantMap& encoded) {
    VariantMap decoded;
    for (const auto& [encodedKey, encodedValue] : encoded) {
        // Mirror entries hold plain values under a marked key, so they must not go through Base64
        // decoding.
        if (mirrorsValues() && encodedKey.find(UserDataManager::getDebugInsertKey()) != std::string::npos)
            continue;
        std::string key;
        Variant value = UserDataManager::decodeValue(encodedValue);
        // An entry with an unreadable or empty key, or without a value, is left out of the result
        // and does not stop the rest from loading.
        if (Common::base64Decode(encodedKey, key) && !key.empty() && !value.isNull())
            decoded.set(std::move(key), std::move(value));
    }
    return decoded;
}

} // namespace

UserDataManager& UserDataManager::getInstance() {
    auto& instance = immortal<UserDataManager>();
    // The flag is set before loading starts, so a call that comes back here during the load gets
    // the instance instead of loading again.
    if (!std::exchange(instance.loaded, true))
        instance.loadUserData();
    return instance;
}

void UserDataManager::loadUserData() {
    encodedValues = readSaveFile(getFilePath(), Variant::Kind::Map).asMap();
    values = decodeMap(encodedValues);
    // Both calls stand apart from the test below, because `||` would skip the second once the
    // first had made an ID. One save then covers both.
    const bool madeBackupID = createBackupID();
    const bool madeUserID = createUserID();
    if (madeBackupID || madeUserID)
        save();
    logs = values[kLogsKey].asList();
}

Variant UserDataManager::getValue(const std::string& key, const Variant& fallback) const {
    ValueHelper::dumpValue(format("getValue:%s", key.c_str()), values);
    return values.has(key) ? values[key] : fallback;
}

void UserDataManager::setValue(const std::string& key, const Variant& value, bool saveNow) {
    OMBREL_LOG("バリューをセットします%s", key.c_str());
    values.set(key, value);
    // Encodes only the changed entry, so save can write the map as it stands.
    putEncoded(encodedValues, key, value);
    // Without `saveNow` the change stays in memory until the next save.
    if (saveNow)
        save();
}

void UserDataManager::increment(const std::string& key) {
    // Adding 1.0 makes the sum a double, so the largest int does not overflow before saturate caps
    // it.
    setValue(key, saturate<int>(getValue(key).asInt() + 1.0));
}

void UserDataManager::save() const {
    FileWriter::getInstance().writeNow(getFilePath(), encodedValues);
}

std::string UserDataManager::getDataListPath() {
    return FileSystem::getInstance().getWritablePath() + "DataLists/";
}

Variant UserDataManager::encodeValue(const Variant& value) {
    switch (value.getKind()) {
    case Variant::Kind::None:
    // Int maps are not stored: they are encoded as null, and decodeMap drops null entries.
    case Variant::Kind::IntMap:
        return {};
    case Variant::Kind::List:
        return convertEach(value.asList(), encodeValue);
    case Variant::Kind::Map: {
        VariantMap encoded;
        for (const auto& [key, entry] : value.asMap())
            putEncoded(encoded, key, entry);
        return encoded;
    }
    default:
        // The kind is not recorded. Every scalar comes back as text, so a float 0.5 returns as
        // "0.5000000", for the reader to convert.
        return Common::base64Encode(toStoredText(value));
    }
}

Variant UserDataManager::decodeValue(const Variant& value) {
    switch (value.getKind()) {
    case Variant::Kind::None:
    case Variant::Kind::IntMap:
        return {};
    case Variant::Kind::List:
        return convertEach(value.asList(), decodeValue);
    case Variant::Kind::Map:
        return decodeMap(value.asMap());
    default:
        std::string text;
        // Text that is not Base64 becomes null. Within a list it keeps its place, so the other
        // elements' indices hold.
        return Common::base64Decode(toStoredText(value), text) ? Variant(text) : Variant();
    }
}

// `encoded` is the map that holds the entry itself, so nested maps carry their own mirrors.
void UserDataManager::setValueForDebug(const std::string& key, const Variant& value, VariantMap& encoded) {
    if (mirrorsValues())
        encoded.set(Common::base64Encode(key) + getDebugInsertKey() + key, value);
}

} // namespace ombrel
