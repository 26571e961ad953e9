#pragma once

/// The autoplayer's choice of skills.
namespace corvane::playtest::Scholar {

/// Saves for the cheapest skill within reach, and attains it. It leaves rifle skills until there are snipers.
void Study();

} // namespace corvane::playtest::Scholar
