// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/FilterEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace forms {

FilterEdit::FilterEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setPlaceholderText(tr("Filter by title or file name (Ctrl+F)"));
    setClearButtonEnabled(true);
    connect(this, &QLineEdit::textChanged, this, [this] { ShowActive(); });
    parent->installEventFilter(this);
}

void FilterEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit Entered();
}

void FilterEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !text().isEmpty()) {
        clear();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A new palette (a dark theme chosen) is watched for on the page: the box's own colours
// would hide a change of just the roles it sets from the box itself.
bool FilterEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::PaletteChange)
        ShowActive();
    return QLineEdit::eventFilter(watched, event);
}

// The colours come from the palette in use, never fixed ones: a highlighted box stays
// readable in a dark palette as in a light one. The selection inside the box takes the
// box's usual colours, so selected text stays visible on the highlighted box.
void FilterEdit::ShowActive()
{
    setPalette(QPalette());
    if (!text().isEmpty()) {
        QPalette colours = palette();
        const QColor base = colours.color(QPalette::Base);
        const QColor text = colours.color(QPalette::Text);
        colours.setColor(QPalette::Base, colours.color(QPalette::Highlight));
        colours.setColor(QPalette::Text, colours.color(QPalette::HighlightedText));
        colours.setColor(QPalette::Highlight, base);
        colours.setColor(QPalette::HighlightedText, text);
        setPalette(colours);
    }
}

} // namespace forms
