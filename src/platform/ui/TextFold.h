// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The form of a text that a list filter compares: what a user types should find a
// title however it was keyed in. Case is folded, full-width and half-width forms are
// made one (compatibility normalisation: "ＣＥＳＳＮＡ" and "ｾｽﾅ" fold like "cessna"
// and "セスナ"), and hiragana becomes katakana, so "せすな" finds "セスナ". Fold the
// text a row shows (code page 932 decoded), never the raw bytes.

#include <QString>
#include <QStringView>

namespace platform::ui {

class TextFold {
public:
    static QString Fold(QStringView text);
};

} // namespace platform::ui
