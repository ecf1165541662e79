// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Situation page ("StnSheet"): the situation catalogue in two lists, available
// and sleeping, and the commands that put situations to sleep, wake them, delete
// them and tell their file name. The rows point at the catalogue's entries; the
// status window names each file while the lists are read. Each command that changed
// files records its undo step in the session's history.

#include "forms/TwoListPage.h"

class QPushButton;

namespace forms {
class LoadingStatusWindow;
}
namespace history {
class UndoHistory;
}
namespace session {
class Session;
}
namespace situations {
class SituationCatalogue;
}

class SituationPage : public forms::TwoListPage {
    Q_OBJECT
public:
    SituationPage(situations::SituationCatalogue& catalogue, const session::Session& session,
                  forms::LoadingStatusWindow& status, history::UndoHistory& history, QWidget* parent);

    bool ShowsWhatIsOnDisk() const override;

protected:
    void Fill() override;
    std::string RowKey(const forms::AddonList& list, int row) const override;
    void ListModel() override;
    std::string FileOf(const forms::AddonList& list, const addons::Addon& entry) const override;

private:
    void FillList(forms::AddonList& list, bool sleeping);
    void MoveSelected(forms::AddonList& from, forms::AddonList& to, bool toSleeping);
    void SleepSelected();
    void WakeSelected();
    void DeleteSelected();
    void ShowInformation();

    situations::SituationCatalogue& catalogue_;
    const session::Session& session_;
    forms::LoadingStatusWindow& status_;
    history::UndoHistory& history_;
    QPushButton* information_; // "Button3"
};
