#pragma once

#include <string>

namespace corvane {

/// `value` rounded to so many decimal places, halves to even, without trailing zeros: "12.2", "12".
std::string RoundedText(float value, int decimals);

} // namespace corvane
