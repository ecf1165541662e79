// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/FilterEdit.h"

#include <QKeyEvent>

namespace forms {

FilterEdit::FilterEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setPlaceholderText(tr("Filter by title or file name (Ctrl+F)"));
    setClearButtonEnabled(true);
    connect(this, &QLineEdit::textChanged, this, [this] { ShowActive(); });
}

void FilterEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !text().isEmpty()) {
        clear();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A new palette of the application (a dark theme chosen) reaches the box, which then
// works its colours out again.
void FilterEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !painting_)
        ShowActive();
}

// The colours come from the palette in use, never fixed ones: a highlighted box stays
// readable in a dark palette as in a light one. The selection inside the box takes the
// box's usual colours, so selected text stays visible on the highlighted box.
void FilterEdit::ShowActive()
{
    painting_ = true;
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
    painting_ = false;
}

} // namespace forms
