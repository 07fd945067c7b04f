// XML property lists, read into variants and written from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/variant.h"

namespace ombrel {

/// Absent when the text is no property list, or is absurdly large or deep. Dates and data read as their text, and an
/// integer as the first of int, unsigned and double that holds it.
std::optional<Variant> parsePropertyList(std::string_view xml);
/// Empty values are left out, and the keys of an int-keyed map become text.
std::string formatPropertyList(const Variant& root);

/// The root of a resource file. One that is missing or unreadable gives an empty value and one line: in the log for the
/// missing file, as a notice for the damaged one. The game cannot be played as it should without an essential file,
/// so one that is missing is told as a notice too.
Variant readPropertyList(std::string_view path, bool essential = false);

/// The root of a file that the app wrote itself, which should be of that kind. A missing file quietly gives an empty
/// value. So does an unreadable one or one of another kind, which is first kept aside as "<path>.damaged".
Variant readSaveFile(const std::string& path, Variant::Kind kind);

} // namespace ombrel
