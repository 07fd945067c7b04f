// Small random damage to a file's bytes.
#pragma once

#include <random>
#include <string>

namespace ombrel {

/// Puts an extreme value in the place of one number. That leaves a text well-formed, so it reaches past the parser.
void exaggerateNumber(std::string& bytes, std::mt19937& chance);
/// Changes a byte, drops or repeats a stretch, cuts the end off, or exaggerates a number.
void mutate(std::string& bytes, std::mt19937& chance);

} // namespace ombrel
