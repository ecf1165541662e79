// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/LoadingStatusWindow.h"

#include "platform/CodePage.h"
#include "platform/ui/Centre.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <unordered_map>

namespace forms {
namespace {

// The line naming each file is repainted for every file a fill reads, thousands in a
// row, and laying its text out costs more than all the rest of the repaint. A name of
// printable ASCII characters is drawn from the font's glyphs and kerned advances
// directly, when each pair of neighbours in it has been seen to lay out just so (no
// ligature, no other substitution); anything else is painted as any label is. It
// paints its own background, so the window beneath it is not painted first, and its
// size is fixed, so a new text asks for no new layout of the window.
class StatusLine : public QLabel {
public:
    explicit StatusLine(QWidget* parent) : QLabel(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().brush(backgroundRole()));
        QGlyphRun run;
        qreal width = 0;
        if (!isEnabled() || alignment() != Qt::AlignCenter || frameWidth() != 0 || margin() != 0
            || !DirectRun(text(), run, width)) {
            painter.end();
            QLabel::paintEvent(event);
            return;
        }
        const QRectF area = contentsRect();
        const QFontMetricsF metrics(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.drawGlyphRun(QPointF(area.x() + (area.width() - width) / 2,
                                     area.y() + (area.height() - metrics.height()) / 2 + metrics.ascent()),
                             run);
    }

private:
    static bool Printable(QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'<'; }

    bool DirectRun(const QString& text, QGlyphRun& run, qreal& width)
    {
        if (text.isEmpty() || !std::all_of(text.begin(), text.end(), Printable))
            return false;
        if (font() != font_) {
            font_ = font();
            raw_ = QRawFont::fromFont(font_);
            checked_.clear();
        }
        for (qsizetype i = 0; i + 1 < text.size() || i == 0; ++i) {
            if (!LaysOutDirectly(text.mid(i, 2)))
                return false;
        }
        const QList<quint32> glyphs = raw_.glyphIndexesForString(text);
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
        QList<QPointF> positions;
        positions.reserve(advances.size());
        width = 0;
        for (const QPointF& advance : advances) {
            positions.push_back(QPointF(width, 0));
            width += advance.x();
        }
        run.setRawFont(raw_);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        return true;
    }

    // Whether a text of one or two characters lays out as its glyphs and kerned advances.
    bool LaysOutDirectly(const QString& pair)
    {
        const uint key = pair.size() == 1 ? pair[0].unicode() : uint(pair[0].unicode()) << 8 | pair[1].unicode();
        auto known = checked_.find(key);
        if (known != checked_.end())
            return known->second;
        QTextLayout layout(pair, font_);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        const QList<quint32> glyphs = raw_.glyphIndexesForString(pair);
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
        bool same = runs.size() == 1 && runs[0].glyphIndexes() == glyphs && !glyphs.contains(0u);
        if (same && glyphs.size() == 2) {
            const QList<QPointF> positions = runs[0].positions();
            same = qAbs(positions[1].x() - positions[0].x() - advances[0].x()) < 1.0 / 64;
        }
        checked_.emplace(key, same);
        return same;
    }

    QFont font_;
    QRawFont raw_;
    std::unordered_map<uint, bool> checked_;
};

} // namespace

LoadingStatusWindow::LoadingStatusWindow(QWidget* owner)
    : TForm(owner)
    , pleaseWait_(new QLabel(tr("    Now Reading files        Please Wait..."), this))
    , fileName_(new StatusLine(this))
{
    setObjectName(QStringLiteral("AirStat"));
    setWindowTitle(tr("State"));
    setFixedSize(260, 107);
    setModal(false);
    QFont bold = font();
    bold.setBold(true);
    pleaseWait_->setObjectName(QStringLiteral("Label1"));
    pleaseWait_->setFont(bold);
    pleaseWait_->setAlignment(Qt::AlignCenter);
    pleaseWait_->setWordWrap(true);
    pleaseWait_->setGeometry(33, 8, 193, 49);
    fileName_->setObjectName(QStringLiteral("Label2"));
    fileName_->setFont(bold);
    fileName_->setAlignment(Qt::AlignCenter);
    fileName_->setGeometry(8, 64, 244, 24);
    fileName_->setFixedSize(fileName_->size());
}

void LoadingStatusWindow::FormShow()
{
    platform::ui::CentreOverOwner(this, parentWidget());
}

void LoadingStatusWindow::SetStatusText(const std::string& text)
{
    fileName_->setText(QString::fromStdString(platform::Cp932ToUtf8(text)));
    // The readers show this window and go on reading without returning to the event
    // loop; until the window system's map of it has been handled, a repaint paints
    // nothing at all. It is checked at every call: the map may take a few round trips.
    if (!testAttribute(Qt::WA_Mapped))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    fileName_->repaint();
}

} // namespace forms
