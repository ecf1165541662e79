// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/ListFont.h"

#include <QStringList>

namespace forms {

QFont JapaneseFont()
{
    QFont font;
    // Qt uses the first of these families installed on the host, in this order.
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPA PGothic"), QStringLiteral("VL PGothic"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Droid Sans Fallback")});
    return font;
}

QFont ListFont()
{
    QFont font = JapaneseFont();
    // Only the size differs from JapaneseFont; the families stay the same.
    font.setPointSize(10);
    return font;
}

} // namespace forms
