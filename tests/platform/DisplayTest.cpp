// SPDX-License-Identifier: GPL-2.0-or-later
// Whether the window can be shown, judged from the environment and Qt's options
// before Qt tries (and aborts).
#include "platform/Display.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(DisplayTest, ADisplayIsNeededOnlyByTheWindowSystemsThatConnectToOne)
{
    const struct {
        const char* display;
        const char* wayland;
        const char* qpa;
        const char* option;
        bool displayOption;
        bool expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, "", false, false},
        {":0", nullptr, nullptr, "", false, true},
        {"", "", "", "", false, false}, // set but empty is not set
        {nullptr, "wayland-0", nullptr, "", false, true},
        {nullptr, nullptr, "offscreen", "", false, true},
        {nullptr, nullptr, "minimal:enable_fonts", "", false, true},
        {nullptr, nullptr, "xcb", "", false, false},
        {nullptr, nullptr, "wayland-egl;xcb", "", false, false},
        {nullptr, nullptr, "wayland;offscreen", "", false, true}, // Qt falls back to the next
        {nullptr, nullptr, "offscreen", "xcb", false, false},      // the option wins
        {nullptr, nullptr, nullptr, "vnc:size=800x600", false, true},
        {nullptr, nullptr, nullptr, "xcb", true, true}, // -display :1
    };
    for (const auto& c : cases) {
        const auto set = [](const char* name, const char* value) {
            value ? setenv(name, value, 1) : unsetenv(name);
        };
        set("DISPLAY", c.display);
        set("WAYLAND_DISPLAY", c.wayland);
        set("QT_QPA_PLATFORM", c.qpa);
        EXPECT_EQ(platform::DisplayExpected(c.option, c.displayOption), c.expected)
            << (c.display ? c.display : "-") << ' ' << (c.wayland ? c.wayland : "-") << ' '
            << (c.qpa ? c.qpa : "-") << ' ' << c.option << ' ' << c.displayOption;
    }
}

} // namespace
