// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/forms/TVisInfoDialog.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "platform/CodePage.h"
#include "platform/ui/Dialogs.h"
#include "scenery/TVis.h"
#include "scenery/VisFormat.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace platform::ui;

namespace {

constexpr const char* Caption = "VIS Infomation";

QString Decode(const std::string& bytes)
{
    return QString::fromStdString(platform::Cp932ToUtf8(bytes));
}

// The description as the box shows it: the library separates lines with CR LF, the
// box knows only line feeds.
QString ShownDescription(const std::string& bytes)
{
    QString description = Decode(bytes);
    description.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return description;
}

} // namespace

TVisInfoDialog::TVisInfoDialog(QWidget* owner)
    : TForm(owner)
{
    setObjectName(QStringLiteral("VisInfoDialog"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The texts may be Japanese.
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPA PGothic"),
                      QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("Droid Sans Fallback")});
    setFont(font);
    setFixedSize(400, 260);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(12, 12, 376, 24);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(12, 44, 376, 164);
    // Tab moves along the tab order; the library's description holds no tabs.
    Memo1->setTabChangesFocus(true);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(212, 220, 80, 28);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(308, 220, 80, 28);
    // Neither button is the default, so Enter in the title box does not close the dialog.
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    setTabOrder(Button2, Edit1);
    setTabOrder(Edit1, Memo1);
    setTabOrder(Memo1, Button1);

    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
}

void TVisInfoDialog::FormShow()
{
    const TVis& vis = *KestroForm->Vis;
    Edit1->setText(Decode(vis.Title));
    Memo1->setPlainText(ShownDescription(vis.Description));
    Button2->setFocus();
}

std::optional<std::string> TVisInfoDialog::Encode(const QString& text, const char* what,
                                                  std::size_t capacity)
{
    std::string bad;
    const std::optional<std::string> bytes = platform::Utf8ToCp932(text.toStdString(), &bad);
    std::string problem;
    if (!bytes) {
        const QList<uint> codePoints = QString::fromStdString(bad).toUcs4();
        const uint codePoint = codePoints.isEmpty() ? 0xFFFDu : codePoints.first();
        problem = "holds the character U+" +
                  QStringLiteral("%1").arg(codePoint, 4, 16, QChar('0')).toUpper().toStdString() +
                  ", which the library's code page (932) cannot hold";
    } else if (bytes->find('\0') != std::string::npos) {
        problem = "holds a zero character, which the library cannot hold";
    } else if (bytes->size() > capacity) {
        problem = "is " + std::to_string(bytes->size()) + " bytes long; the library holds at most " +
                  std::to_string(capacity) + " bytes";
    } else {
        return bytes;
    }
    MessageBox(this, std::string("The ") + what + " " + problem + ".", Caption,
               MB_OK | MB_ICONEXCLAMATION);
    return std::nullopt;
}

void TVisInfoDialog::Button1Click()
{
    TVis& vis = *KestroForm->Vis;
    // A text left as it was shown keeps its bytes. Some characters of code page 932
    // have two encodings (NEC's and IBM's), and a trip through Unicode gives back one.
    std::optional<std::string> title = vis.Title;
    if (Edit1->text() != Decode(vis.Title)) {
        title = Encode(Edit1->text(), "title", visformat::TitleCapacity);
        if (!title)
            return;
    }
    std::optional<std::string> text = vis.Description;
    if (Memo1->toPlainText() != ShownDescription(vis.Description)) {
        QString description = Memo1->toPlainText();
        description.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        text = Encode(description, "description", visformat::DescriptionCapacity);
        if (!text)
            return;
    }

    vis.Modified = true;
    vis.Title = *title;
    vis.Description = *text;
    Close();
}

void TVisInfoDialog::Button2Click()
{
    Close();
}
