// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One kind of add-on (aircraft, situations, scenery areas) as every user that does not
// care which kind it holds sees it: the sets, the command line. It lists the kind's
// entries, finds one by name, and sleeps, wakes and deletes a batch of them with
// progress and Cancel, telling of each what became of it. What only one kind has
// stays on that kind's own model.

#include "addons/Addon.h"
#include "fileops/BatchProgress.h"
#include "messages/Outcome.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace addons {

enum class State {
    Asleep,
    Awake,
    // Awake, and the simulator's own: a set never puts it to sleep, and a command asks
    // before it does.
    Default,
};

// One entry as a list shows it. The entry is the kind's own; it lives until the kind's
// models change.
struct Listed {
    Addon* entry = nullptr;
    std::string file;  // the file name (a scenery area: its area text), code page 932
    std::string title; // code page 932
    State state = State::Awake;

    bool Awake() const { return state != State::Asleep; }
};

class AddonKind {
public:
    // Told of each entry a batch tried, with what became of it.
    using Report = std::function<void(const Listed& entry, const messages::Outcome& outcome)>;

    virtual ~AddonKind() = default;

    // "aircraft", "situation", "scenery": the word the command line and the set files use.
    virtual const char* Word() const = 0;

    // Every entry, in the models' order.
    virtual std::vector<Listed> List() const = 0;

    // The files (as the simulator names them) a sleep, wake or delete of the entry
    // touches where it is now. None when the entry lives in a file Keep() writes (a
    // scenery area is a record of the library).
    virtual std::vector<std::string> FilesOf(const Listed&) const { return {}; }

    // How a set tells this entry from the others of the kind: two entries with the same
    // key are one to a set.
    virtual std::string SetKey(const Listed& entry) const = 0;

    // How a report names the entry after the kind's word: its file name, unless the
    // kind says more.
    virtual std::string Named(const Listed& entry) const { return entry.file; }

    // Each batch walks the entries in the order given (each one of this kind, from
    // List()), tells `progress` of each before it and asks it after, and stops after
    // the entry in hand on a Cancel. A sleep or wake stops at the first entry that does
    // not come through. A delete goes to the trash (never for good: nobody was asked),
    // goes on after a failure, and destroys the entries it deleted after reporting them.
    virtual void Sleep(const std::vector<Listed>& chosen, const Report& report,
                       fileops::BatchProgress& progress = fileops::Unwatched()) = 0;
    virtual void Wake(const std::vector<Listed>& chosen, const Report& report,
                      fileops::BatchProgress& progress = fileops::Unwatched()) = 0;
    virtual void Delete(const std::vector<Listed>& chosen, const Report& report,
                        fileops::BatchProgress& progress = fileops::Unwatched()) = 0;

    // Writes what the batches changed in memory (the scenery library, with its backup).
    // Nothing when there was nothing to write (the kinds whose batches work on files
    // never have); else Done, or Failed naming the file that could not be written.
    virtual std::optional<messages::Outcome> Keep() { return std::nullopt; }

    // The entries a NAME names: its file name, matched without regard to the case of
    // ASCII letters, or else its exact title. None, one, or several that share a title.
    std::vector<Listed> Find(const std::string& name) const;

protected:
    AddonKind() = default;
    AddonKind(const AddonKind&) = default;
    AddonKind& operator=(const AddonKind&) = default;
};

} // namespace addons
