// Where tests find their inputs and leave their files.
#pragma once

#include <filesystem>

namespace ombrel {

/// The built resources of the app and the title.
std::filesystem::path resourcesDir();
std::filesystem::path sourceDir();
/// A folder of this test's own, which goes when the test ends.
const std::filesystem::path& scratchDir();

} // namespace ombrel
