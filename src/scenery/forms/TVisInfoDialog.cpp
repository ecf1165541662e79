// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/forms/TVisInfoDialog.h"

#include "forms/ListFont.h"
#include "platform/CodePage.h"
#include "platform/ui/Dialogs.h"
#include "scenery/LibraryMessages.h"
#include "scenery/TVis.h"
#include "scenery/VisFormat.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace platform::ui;

namespace {

// Turns code page 932 bytes into a QString by way of UTF-8. FormShow uses it to fill the boxes and
// OkClick uses it for its comparisons, so a box left untouched compares equal to its stored bytes.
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
    setWindowTitle(tr("VIS Infomation"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The texts may be Japanese.
    setFont(forms::JapaneseFont());
    // The size is fixed, and every control below is placed at absolute coordinates inside these
    // 400 by 260 pixels.
    setFixedSize(400, 260);

    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("Edit1"));
    title_->setGeometry(12, 12, 376, 24);
    description_ = new QPlainTextEdit(this);
    description_->setObjectName(QStringLiteral("Memo1"));
    description_->setGeometry(12, 44, 376, 164);
    // Tab moves along the tab order; the library's description holds no tabs.
    description_->setTabChangesFocus(true);
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("Button1"));
    okButton_->setGeometry(212, 220, 80, 28);
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("Button2"));
    cancelButton_->setGeometry(308, 220, 80, 28);
    // Neither button is the default, so Enter in the title box does not close the dialog.
    for (QPushButton* b : {okButton_, cancelButton_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The chain starts at Cancel, which FormShow also focuses, so Tab goes from Cancel to the
    // title, the description and OK.
    setTabOrder(cancelButton_, title_);
    setTabOrder(title_, description_);
    setTabOrder(description_, okButton_);

    connect(okButton_, &QPushButton::clicked, this, [this] { Guarded([this] { OkClick(); }); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { Close(); });
}

// library_ is set only for the length of ShowModal, and FormShow and OkClick dereference it, so
// both rely on being reached from inside this call. accepted_ is reset first, so Cancel or the
// close box report false.
bool TVisInfoDialog::Execute(scenery::TVis& library)
{
    library_ = &library;
    accepted_ = false;
    ShowModal();
    library_ = nullptr;
    return accepted_;
}

void TVisInfoDialog::FormShow()
{
    title_->setText(Decode(library_->Title));
    description_->setPlainText(ShownDescription(library_->Description));
    cancelButton_->setFocus();
}

// Returns the bytes or nothing. On nothing, the refusal has already been shown.
std::optional<std::string> TVisInfoDialog::Encode(const QString& text, const Refusals& refusals,
                                                  std::size_t capacity)
{
    std::string bad;
    const std::optional<std::string> bytes = platform::Utf8ToCp932(text.toStdString(), &bad);
    messages::Message problem;
    if (!bytes) {
        // bad holds what could not be converted, and its first code point is named in hex, padded
        // to at least four digits: 0x3A9 gives "03A9" and 0x1F600 gives "1F600". When bad is
        // empty, U+FFFD is named instead.
        const QList<uint> codePoints = QString::fromStdString(bad).toUcs4();
        const uint codePoint = codePoints.isEmpty() ? 0xFFFDu : codePoints.first();
        problem = messages::Message(
            refusals.character, {QStringLiteral("%1").arg(codePoint, 4, 16, QChar('0')).toUpper().toStdString()});
    } else if (bytes->find('\0') != std::string::npos) {
        problem = messages::Message(refusals.zero);
    } else if (bytes->size() > capacity) {
        // The capacity is counted in bytes of code page 932, not in characters, so a double-byte
        // character uses two of it.
        problem = messages::Message(refusals.tooLong, {bytes->size(), capacity});
    } else {
        return bytes;
    }
    // The refusal is shown here, and nothing comes back. OkClick then returns without closing.
    MessageBox(this, problem, scenery::texts::VisInformation, MB_OK | MB_ICONEXCLAMATION);
    return std::nullopt;
}

void TVisInfoDialog::OkClick()
{
    // A text left as it was shown keeps its bytes. Some characters of code page 932
    // have two encodings (NEC's and IBM's), and a trip through Unicode gives back one.
    std::optional<std::string> title = library_->Title;
    // The stored title is compared in its decoded form, so only a text the user changed goes
    // through Encode. A refusal returns before anything in the library is touched.
    if (title_->text() != Decode(library_->Title)) {
        title = Encode(title_->text(),
                       {scenery::texts::TitleHoldsCharacter, scenery::texts::TitleHoldsZero, scenery::texts::TitleTooLong},
                       scenery::visformat::TitleCapacity);
        if (!title)
            return;
    }
    std::optional<std::string> text = library_->Description;
    // The comparison uses the shown form, with line feeds. Only a changed text is turned back into
    // CR LF before encoding, so each line break counts two bytes against DescriptionCapacity.
    if (description_->toPlainText() != ShownDescription(library_->Description)) {
        QString description = description_->toPlainText();
        description.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        text = Encode(description,
                      {scenery::texts::DescriptionHoldsCharacter, scenery::texts::DescriptionHoldsZero,
                       scenery::texts::DescriptionTooLong},
                      scenery::visformat::DescriptionCapacity);
        if (!text)
            return;
    }

    // This is reached only after both texts passed, so a refused description also leaves the title
    // unchanged in the library.
    library_->Modified = true;
    library_->Title = *title;
    library_->Description = *text;
    accepted_ = true;
    Close();
}
