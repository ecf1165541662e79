// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One run of one command: reads the settings, fills the models, does the work and
// says what became of it. Inside the command line only.

#include "commands/AddonLookup.h"
#include "commands/CommandOutput.h"
#include "commands/Invocation.h"
#include "commands/SimulatorModels.h"
#include "journal/Journal.h"
#include "journal/Recording.h"
#include "journal/RecordingKeeper.h"
#include "messages/Outcome.h"
#include "session/WriterLock.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace commands {

class CommandRunner {
public:
    CommandRunner(const Invocation& invocation, std::ostream& out, std::ostream& err);
    // Runs the invocation's command through the command table (CommandTable.h).
    int Run();

    // The commands, each returning the exit status; one file per group: the add-ons'
    // (AddonCommands.cpp), the sets' (SetCommands.cpp) and the garage's
    // (GarageCommands.cpp), and install's (InstallCommands.cpp).
    int List();
    int Sleep();
    int Wake();
    int Delete();
    int CheckGarage();
    int ListSets();
    int SaveSet();
    int ApplySet();
    int ShowSet();
    int DeleteSet();
    int Install();
    int History();
    int ListVersions();
    int Restore();
    int Undo();

private:
    int Move(bool wake);

    // A usage error, with the pointer to --help.
    int Usage(const std::string& message);
    // Exit status 2 for a NAME or settings that do not do: the message says why.
    int Refuse(const std::string& message);
    int Fail(const std::string& message);
    // What stopped an add-on (`file`, code page 932), after its file name.
    int Failure(const std::string& file, const messages::Outcome& outcome);
    void Note(const std::string& message);
    // Reads the settings and fills the models; an exit status when that failed. A
    // command that changes the simulator takes its writer lock first, and holds it
    // until the command ends: the models are read as no other run is changing them.
    std::optional<int> Prepare();
    // Whether the command changes the simulator's files (or records their state).
    bool Writes() const;
    // The add-ons the NAMEs after the KIND argument name, once each, in the order given.
    std::optional<int> Resolve(addons::AddonKind*& kind, std::vector<addons::Listed>& found);
    // Writes what the kind's batch changed in memory (the library, with its backup);
    // false, having said why, when it could not be written.
    bool Keep(addons::AddonKind& kind);
    // The set name argument, the only argument.
    std::optional<std::string> SetName();

    // The journal (CommandRecording.cpp). A writing command records its change
    // before making it: Record begins the entry with the add-ons it is about to
    // change, and hands the library and the panel set a keeper of their versions; an
    // exit status when the journal cannot take it, and nothing may then be changed.
    // Run completes the entry with how the command ended.
    std::optional<int> Record(const char* kind, const char* action, const std::vector<addons::Listed>& entries);
    std::optional<int> Record(const char* kind, std::vector<journal::AddonChange> addons);
    // Opens the journal, for recording or for reading; an exit status when it cannot be.
    std::optional<int> OpenJournal();
    // The add-on (an entry of the models) came through, leaving these files.
    void RecordDone(const addons::Addon* entry, const std::vector<std::string>& files);
    void RecordDone(std::size_t index, const std::vector<std::string>& files);
    void FinishRecording(int status);
    // The library was saved with the changes of the first `areas` add-ons recorded.
    void RecordLibrarySaved(std::size_t areas);
    journal::Installation Installation() const;
    // "orvik-manager sleep aircraft CESSNA.AIR": what the run does, as typed.
    std::string CommandText() const;

    Invocation invocation_;
    std::ostream& err_;
    CommandOutput output_;
    SimulatorModels models_;
    std::optional<session::WriterLock> writer_;
    std::unique_ptr<journal::Journal> journal_;
    std::optional<journal::Recording> recording_;
    std::optional<journal::RecordingKeeper> keeper_;
    std::map<const addons::Addon*, std::size_t> recorded_; // entry -> its place in the journal's entry
    std::string failure_; // the last failure said, in English
};

} // namespace commands
