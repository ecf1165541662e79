// SPDX-License-Identifier: GPL-2.0-or-later
// Loaded by the library tests: one export to find, and no "Unlha" to miss.

extern "C" __attribute__((visibility("default"))) int OrvikProbe()
{
    return 42;
}
