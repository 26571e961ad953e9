#pragma once

#include "driver.h"

namespace corvane::playtest {

/// Does one thing that a careless player might do, and waits a moment.
void MonkeyAround(Driver& driver, engine::Random& whim);

} // namespace corvane::playtest
