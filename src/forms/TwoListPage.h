// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the Scenery, Aircraft and Situation pages share: the lists "Available ..." and
// "Sleeping ..." with their counts, the arrow buttons between them and the Delete
// button below. Each row carries the entry it shows (owned by the page's model, not by
// the row). When one list gets the input focus, the other one's selection is cleared,
// so only one list of a page has selected rows. The lists are read when the page is
// shown while they are stale. A command on more than one selected row reports to a
// batch progress, which shows a progress window with Cancel when the batch runs long.
//
// Above the lists, a filter box narrows both lists at once; the commands then work on
// the selected rows that are shown. Each list has a context menu with the page's
// commands (which press the page's buttons, so every question stays), the Delete key
// presses Delete, and rows dragged to the other list do what its arrow button does.

#include "fileops/BatchProgress.h"
#include "forms/AddonList.h"
#include "messages/Text.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace forms {

class FilterEdit;

class TwoListPage : public QWidget {
    Q_OBJECT
public:
    // The object names of the page and its controls, as the forms were designed.
    struct Names {
        const char* page;
        const char* available;
        const char* sleeping;
        const char* availableCount;
        const char* sleepingCount;
        const char* toSleeping;
        const char* toAvailable;
        const char* remove;
        const char* filter;
    };

    // The height of the filter line above the lists, which the window grows by.
    static constexpr int FilterLineHeight = 30;

    // The lists must be read again the next time the page is shown.
    void MarkStale() { stale_ = true; }
    bool IsStale() const { return stale_; }
    // Reads the lists when they are stale; a read that fails leaves them stale.
    void Refresh();
    // Whether the lists, once read, still show what is on disk; a page whose model has
    // nothing on disk to compare with says true.
    virtual bool ShowsWhatIsOnDisk() const { return true; }
    // Reads the lists again now, selecting afterwards the rows of the entries that were
    // selected before and are still there (another program changed the folders).
    void Reload();

    // Fits the lists to the page's height.
    void FitLists(int pageHeight);

    // Puts the input focus into the filter box, its text selected (Ctrl+F).
    void FocusFilter();

    // Lists the model's entries again where they are now, without reading a file,
    // after something other than the page (a set) moved them. Stale lists are left to
    // the next showing.
    void Relist();

    // What watches the page's batches: by default a progress window over the page's
    // window with the given caption. Tests give their own.
    using ProgressMaker = std::function<std::unique_ptr<fileops::BatchProgress>(QWidget* owner, const QString& caption)>;
    void SetProgressMaker(ProgressMaker maker) { progressMaker_ = std::move(maker); }

protected:
    // `what` completes the list captions: "Available Scenery", "Sleeping Scenery".
    TwoListPage(const QString& subject, const Names& names, QWidget* parent);

    // Reads both lists; called by Refresh while they are stale. Ends with Filled().
    virtual void Fill() = 0;
    void Filled() { stale_ = false; }
    // What tells a row's entry from the others across a reload: the row's text unless
    // the page knows better (a file name).
    virtual std::string RowKey(const AddonList& list, int row) const;

    // Puts every entry of the model into the list of its state; the lists are empty.
    virtual void ListModel() = 0;

    // A progress for a batch, with the window's caption ("Sleeping Aircraft").
    std::unique_ptr<fileops::BatchProgress> WatchBatch(const QString& caption);
    // Says that a Cancel stopped a batch after `done` of `total` add-ons (`deed`:
    // "put to sleep"), when it did; the rest were left as they were.
    void ReportCancel(fileops::BatchProgress& progress, std::size_t done, std::size_t total,
                      const messages::Text& cancelled);

    AddonList& Available() const { return *available_; }
    AddonList& Sleeping() const { return *sleeping_; }
    QPushButton& ToSleepingButton() const { return *toSleeping_; }
    QPushButton& ToAvailableButton() const { return *toAvailable_; }
    QPushButton& DeleteButton() const { return *delete_; }

    // A button of the column between the lists, below the others; `top` is its place
    // as the form was designed, below the filter line.
    QPushButton* AddButton(const char* objectName, const QString& caption, int top);
    // An item of both lists' context menus that presses `button`, after Delete.
    void AddRowCommand(const char* objectName, const QString& caption, QPushButton& button);

    // For a page whose rows are no files: the filter box says it goes by title alone.
    void FilterByTitleOnly();

    // The Windows path of the file a row of `list` stands for; empty when the page's
    // rows are no files (the default), which leaves the file commands out of the menus.
    virtual std::string FileOf(const AddonList& list, const addons::Addon& entry) const;

    // Rewrites the count of one list, or of both.
    void ShowCount(const AddonList& list);
    void ShowCounts();

    // The list with selected rows, the available one first; null when neither has any.
    AddonList* ListWithSelection() const;

    // A row for the entry, with the title it shows.
    static void AddRow(AddonList& list, addons::Addon& entry) { list.AddObject(entry.ShownTitle(), &entry); }

    // The entries of the selected rows, in list order.
    template <class Entry>
    static std::vector<Entry*> SelectedEntries(const AddonList& list)
    {
        std::vector<Entry*> chosen;
        for (int i = 0; i < list.Count(); ++i) {
            if (list.Selected(i))
                chosen.push_back(list.ObjectAs<Entry>(i));
        }
        return chosen;
    }

    // The entry of the focused row of the list with a selection: what Information
    // shows; null when no list has a selection or the focus is on no row.
    template <class Entry>
    Entry* FocusedEntry() const
    {
        const AddonList* list = ListWithSelection();
        if (!list || list->ItemIndex() < 0)
            return nullptr;
        return list->ObjectAs<Entry>(list->ItemIndex());
    }

    // Removes the rows that carry these entries, in one pass from the last row.
    template <class Entry>
    static void RemoveRows(AddonList& list, const std::vector<Entry*>& entries)
    {
        const std::unordered_set<const addons::Addon*> gone(entries.begin(), entries.end());
        for (int i = list.Count() - 1; i >= 0; --i) {
            if (gone.count(list.Objects(i)))
                list.Delete(i);
        }
    }

private:
    // The context menu of one list and its items.
    struct RowMenu {
        QMenu* menu;
        QAction* pageCommands; // the separator the page's own items go before
        QAction* showInFolder;
        QAction* copyFileName;
    };
    RowMenu MakeRowMenu(AddonList& list, QPushButton& arrow, const QString& arrowCaption);
    void ShowRowMenu(AddonList& list, const RowMenu& menu, const QPoint& at);
    void ApplyFilter();
    // The selected rows' titles, or their file names, one a line, to the clipboard.
    void CopyTitles(const AddonList& list) const;
    void CopyFileNames(const AddonList& list) const;
    void ShowFilesInFolder(const AddonList& list);
    void DropRows(const platform::ui::ListBoxView& from, const AddonList& to);
    // Files dropped from a file manager.
    void OfferInstall(const QList<QUrl>& urls);

    FilterEdit* filter_;
    AddonList* available_;
    AddonList* sleeping_;
    QLabel* availableCount_;
    QLabel* sleepingCount_;
    QPushButton* toSleeping_;
    QPushButton* toAvailable_;
    QPushButton* delete_;
    RowMenu availableMenu_;
    RowMenu sleepingMenu_;
    ProgressMaker progressMaker_;
    bool stale_ = true;
};

} // namespace forms
