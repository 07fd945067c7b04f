// The play time, the hints used, and the records that outlast a new game.
#include <algorithm>

#include "core/common.h"
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"

namespace ombrel {
namespace {

/// The time stamp at which timing began, or 0 while it is stopped.
constexpr char kTimingStart[] = "recorddate";
constexpr char kPlayTime[] = "recordtime";
constexpr char kHintsUsed[] = "recordhint";

} // namespace

void DataManager::record(RecordType type) {
    if (type >= RecordType::HintUsed) {
        recordMap.set(kHintsUsed, saturate<int>(recordMap[kHintsUsed].asInt() + 1.0));
    } else {
        const int start = recordMap[kTimingStart].asInt();
        const auto now = static_cast<double>(Common::getCurrentTimeStamp());
        int playTime = recordMap[kPlayTime].asInt();
        if (isTiming())
            playTime = std::max(saturate<int>(playTime + now - start), 0); // The clock may have been set back.
        OMBREL_LOG("時間計測開始 recorded:%d now:%ld time:%d", start, static_cast<long>(now), playTime);
        if (type == RecordType::StopTiming)
            OMBREL_LOG("時間計測停止");
        recordMap.set(kPlayTime, playTime);
        recordMap.set(kTimingStart, type == RecordType::StopTiming ? 0 : saturate<int>(now));
    }
    saveRecordData();
}

bool DataManager::isTiming() const {
    return recordMap[kTimingStart].asInt() > 0;
}

void DataManager::dropOpenTiming() {
    if (isTiming())
        recordMap.set(kTimingStart, 0);
}

std::string DataManager::transformRecordTypeToKey(RecordType type) {
    switch (type) {
    case RecordType::StartTiming:
    case RecordType::StopTiming:
        return kPlayTime;
    case RecordType::HintUsed:
        return kHintsUsed;
    }
    OMBREL_LOG("引数が意図していないタイプ。要確認%d", static_cast<int>(type));
    return {};
}

void DataManager::recordEternalData(const std::string& name, const Variant& value) {
    eternalRecordMap.set(name, value);
    saveEternalRecordData();
}

} // namespace ombrel
