#pragma once

#include <string>

namespace corvane::engine {

/// Opens an http or https address in the browser. Anything else, or a failure, logs a warning and returns false.
/// Without a window nothing is launched.
bool OpenLink(const std::string& address);

} // namespace corvane::engine
