// Tells how long a sound is without decoding it.
#pragma once

#include <optional>
#include <string_view>

namespace ombrel {

/// The seconds that an MP3 or WAV file lasts; absent for anything else, and for a sound of no length.
std::optional<double> measureSound(std::string_view bytes);

} // namespace ombrel
