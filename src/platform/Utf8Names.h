// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// While an object of this class lives, the calling thread's character type is UTF-8
// (C.UTF-8), whatever the process's locale. Archive libraries convert a name marked
// as Unicode into the locale's character set and hand out any other name as its
// bytes; under the "C" locale of a command or a test they could not convert a
// Unicode name at all.

#include <locale.h>

namespace platform {

class Utf8Names {
public:
    Utf8Names();
    ~Utf8Names();
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t utf8_ = static_cast<locale_t>(0);
    locale_t previous_ = static_cast<locale_t>(0);
};

} // namespace platform
