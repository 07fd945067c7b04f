// How fast a large property list becomes variants, beside libplist reading the same text into its own nodes.
#include "engine/io/property_list.h"

#include <limits>

#include <malloc.h>
#include <plist/plist.h>

#include "app/launch.h"
#include "bench/measures.h"
#include "bench/timing.h"
#include "data/data_manager.h"
#include "data/title_files.h"
#include "engine/base/format.h"

namespace ombrel::bench {
namespace {

constexpr std::size_t kBytes = 4 << 20;
constexpr double kLeastRatio = 2;

/// As many copies of the title's backs as fill the size. They stand in a list, because in one long dictionary libplist
/// would spend its time on searching the keys.
std::string makeLargeList() {
    const VariantMap backs = DataManager::sharedManager().getPlistMapWithKey(title_files::kBacks);
    if (backs.empty())
        throw std::runtime_error("the title has no backs");
    VariantList copies;
    for (std::size_t left = kBytes / formatPropertyList(VariantList{backs}).size() + 1; left > 0; --left)
        copies.push_back(backs);
    return formatPropertyList(copies);
}

/// The heap keeps what is freed, so that the time is the readers' own and not the system's, for fresh pages.
void keepHeap() {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

/// A large request first has the heap merge its free blocks, or each reader would pay for what the other has freed.
double timeReading(const std::invocable auto& read) {
    ::operator delete(::operator new(kBytes));
    return millisecondsOf(read);
}

double timeOurs(const std::string& xml) {
    std::optional<Variant> root;
    const double time = timeReading([&] { root = parsePropertyList(xml); });
    if (!root)
        throw std::runtime_error("the list cannot be read");
    return time;
}

double timeLibplist(const std::string& xml) {
    plist_t root = nullptr;
    const double time = timeReading([&] { plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root); });
    if (root == nullptr)
        throw std::runtime_error("libplist cannot read the list");
    plist_free(root);
    return time;
}

} // namespace

Result measurePropertyList(const Setup& setup) {
    setUpDevice(setup.launch, std::make_shared<DesktopHost>(getHostOptions(setup.launch)));
    const std::string xml = makeLargeList();
    keepHeap();
    Samples ours;
    Samples theirs;
    for (int round = 0; round < (setup.quick ? 1 : 21); ++round) {
        ours.add(timeOurs(xml));
        theirs.add(timeLibplist(xml));
    }

    const double ratio = theirs.getMedian() / ours.getMedian();
    return {format("%.1f MB read in %.1f ms; libplist %.1f ms: %.2f times as fast",
                   static_cast<double>(xml.size()) / (1 << 20), ours.getMedian(), theirs.getMedian(), ratio),
            "at least twice as fast", ratio >= kLeastRatio};
}

} // namespace ombrel::bench
