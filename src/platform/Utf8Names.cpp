// SPDX-License-Identifier: GPL-2.0-or-later
#include "Utf8Names.h"

namespace platform {

Utf8Names::Utf8Names()
{
    utf8_ = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    // Without C.UTF-8 (a very small system) names marked as Unicode stay unreadable
    // and are reported as such; everything else works as before.
    if (utf8_ != static_cast<locale_t>(0))
        previous_ = uselocale(utf8_);
}

Utf8Names::~Utf8Names()
{
    if (utf8_ != static_cast<locale_t>(0)) {
        uselocale(previous_);
        freelocale(utf8_);
    }
}

} // namespace platform
