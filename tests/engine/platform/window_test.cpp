#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace corvane::test {
namespace {

/// Sets the variables for its life, and puts back what was there.
class Environment {
public:
    Environment(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name);
            kept.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment()
    {
        for (const auto& [name, value] : kept)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> kept;
};

TEST(Window, LooksForWaylandOnlyWhereItCanBeReached)
{
    struct Case {
        const char* runtime;
        const char* display;
        const char* socket;
        const char* drivers;
    };
    for (const auto& [runtime, display, socket, drivers] : {
             Case{"/run/user/1000", nullptr, nullptr, "x11,wayland,KMSDRM"},
             Case{nullptr, "/run/compositor/wayland-1", nullptr, "x11,wayland,KMSDRM"},
             Case{nullptr, nullptr, "5", "x11,wayland,KMSDRM"},
             // A bare console, or a terminal reached over the network: the library would complain of the runtime
             // folder before the game could say that there is no display.
             Case{nullptr, "wayland-0", nullptr, "x11,KMSDRM"},
             Case{nullptr, nullptr, nullptr, "x11,KMSDRM"},
         }) {
        const Environment environment{
            {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", display}, {"WAYLAND_SOCKET", socket}};
        EXPECT_EQ(engine::Window::DisplayDrivers(), drivers)
            << (runtime ? runtime : "-") << " " << (display ? display : "-") << " " << (socket ? socket : "-");
    }
}

} // namespace
} // namespace corvane::test
