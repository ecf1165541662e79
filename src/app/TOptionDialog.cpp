// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TOptionDialog.h"

#include "app/AppMessages.h"
#include "app/TBrowseDialog.h"
#include "platform/CodePage.h"
#include "platform/FileSearch.h"
#include "platform/ui/Centre.h"
#include "platform/ui/DialogMessages.h"
#include "platform/ui/Dialogs.h"
#include "session/Session.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <optional>
#include <string>
#include <string_view>

using namespace platform::ui;

namespace {

// Whether the text ends in a character after which a search pattern follows at once:
// ":", "\" or "/". A trail byte 0x5C of a double-byte character does not count.
bool EndsWithSeparatorOrColon(std::string_view text)
{
    const char last = platform::LastSingleByteCharacter(text);
    return last == ':' || last == '\\' || last == '/';
}

// A folder passes when a search for all its entries finds one: an existing folder
// does ("." at least), as does an empty text (the current folder) or "X:" (drive X's
// current folder); a missing folder, a file or an empty drive's root does not.
bool FolderPasses(const std::string& folder)
{
    const std::string pattern = folder.empty() || EndsWithSeparatorOrColon(folder) ? folder + "*.*" : folder + "\\*.*";
    return !platform::FindEntries(pattern).empty();
}

QString Shown(const std::string& bytes)
{
    return QString::fromStdString(platform::Cp932ToUtf8(bytes));
}

// An edit's text as code page 932; nothing when it holds a character that code page
// cannot, which no folder of the program can be named with.
std::optional<std::string> Typed(const QLineEdit* edit)
{
    return platform::Utf8ToCp932(edit->text().toStdString());
}

} // namespace

TOptionDialog::TOptionDialog(QWidget* owner)
    : TForm(owner)
    , fs95Label_(new QLabel(tr("FS95 Folder"), this))
    , fs95GarageLabel_(new QLabel(tr("FS95 Garage Folder"), this))
    , fs5Label_(new QLabel(tr("FS 5.x Aircrafts Folder"), this))
    , fs5GarageLabel_(new QLabel(tr("FS 5.x Aircrafts Garage Folder"), this))
    , fs95Folder_(new QLineEdit(this))
    , fs5Folder_(new QLineEdit(this))
    , fs95Garage_(new QLineEdit(this))
    , fs5Garage_(new QLineEdit(this))
    , browseFs95_(new QPushButton(tr("Browse"), this))
    , browseFs5_(new QPushButton(tr("Browse"), this))
    , browseFs95Garage_(new QPushButton(tr("Browse"), this))
    , browseFs5Garage_(new QPushButton(tr("Browse"), this))
    , saveDeletedScenery_(new QCheckBox(tr("Save Deleted Scenery"), this))
    , ok_(new QPushButton(tr("OK"), this))
    , cancel_(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("OptionDialog"));
    setWindowTitle(tr("Preference"));
    setFixedSize(377, 301);

    // Top to bottom: FS95, its garage, FS 5.x, its garage.
    struct Row {
        QLabel* label;
        QLineEdit* edit;
        QPushButton* button;
        const char* labelName;
        const char* editName;
        const char* buttonName;
    };
    const std::array<Row, 4> rows{{
        {fs95Label_, fs95Folder_, browseFs95_, "Label1", "Edit1", "Button1"},
        {fs95GarageLabel_, fs95Garage_, browseFs95Garage_, "Label2", "Edit3", "Button3"},
        {fs5Label_, fs5Folder_, browseFs5_, "Label3", "Edit2", "Button2"},
        {fs5GarageLabel_, fs5Garage_, browseFs5Garage_, "Label4", "Edit4", "Button4"},
    }};
    int top = 8;
    for (const Row& row : rows) {
        row.label->setObjectName(QString::fromLatin1(row.labelName));
        row.label->setGeometry(12, top, 280, 18);
        row.edit->setObjectName(QString::fromLatin1(row.editName));
        row.edit->setGeometry(12, top + 20, 272, 24);
        row.button->setObjectName(QString::fromLatin1(row.buttonName));
        row.button->setGeometry(292, top + 19, 73, 26);
        QLineEdit* edit = row.edit;
        connect(row.button, &QPushButton::clicked, this, [this, edit] { Guarded([this, edit] { Browse(edit); }); });
        top += 54;
    }
    saveDeletedScenery_->setObjectName(QStringLiteral("CheckBox1"));
    saveDeletedScenery_->setGeometry(12, top + 4, 260, 22);
    ok_->setObjectName(QStringLiteral("OkButton"));
    ok_->setGeometry(104, 262, 75, 26);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    cancel_->setGeometry(198, 262, 75, 26);
    // Enter in a folder edit confirms what was typed.
    ok_->setDefault(true);

    connect(ok_, &QPushButton::clicked, this, [this] { Guarded([this] { OkClick(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Close(); });

    QWidget* order[] = {ok_,         fs95Folder_,        fs95Garage_,      fs5Folder_,
                        fs5Garage_,  cancel_,            browseFs95_,      browseFs5_,
                        browseFs95Garage_, browseFs5Garage_, saveDeletedScenery_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Made after the dialog's own controls, so the tab order stays theirs.
    browser_ = new TBrowseDialog(this);
}

bool TOptionDialog::Execute(session::Session& session)
{
    session_ = &session;
    accepted_ = false;
    ShowModal();
    session_ = nullptr;
    return accepted_;
}

void TOptionDialog::FormShow()
{
    CentreOverOwner(this, parentWidget());
    const session::Preferences& shown = session_->GetPreferences();
    fs95Folder_->setText(Shown(shown.fs95.root));
    fs5Folder_->setText(Shown(shown.fs5.root));
    fs95Garage_->setText(Shown(shown.fs95.garage));
    fs5Garage_->setText(Shown(shown.fs5.garage));
    saveDeletedScenery_->setChecked(shown.saveDeletedScenery);
    ok_->setFocus();
}

void TOptionDialog::OkClick()
{
    // Tested in this order; the first folder that fails ends the tests.
    std::array<std::string, 4> folders;
    const std::array<const QLineEdit*, 4> edits{fs95Folder_, fs5Folder_, fs95Garage_, fs5Garage_};
    for (size_t i = 0; i < edits.size(); ++i) {
        const std::optional<std::string> text = Typed(edits[i]);
        if (!text || !FolderPasses(*text)) {
            MessageBox(this, app::texts::InvalidFolderName, platform::ui::texts::Caution, MB_OK);
            return;
        }
        folders[i] = *text;
    }
    // A write that fails leaves the session and the settings as they were, not half
    // new, and the dialog open.
    session_->StorePreferences(
        {{folders[0], folders[2]}, {folders[1], folders[3]}, saveDeletedScenery_->isChecked()});
    accepted_ = true;
    Close();
}

void TOptionDialog::Browse(QLineEdit* edit)
{
    // A text that code page 932 cannot hold names no folder; the browser then starts
    // where the process stands. After Cancel the user's text stays as it was.
    if (const std::optional<std::string> folder = browser_->Execute(Typed(edit).value_or(std::string())))
        edit->setText(Shown(*folder));
}
