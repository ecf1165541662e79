// SPDX-License-Identifier: GPL-2.0-or-later
#include "GaragePacker.h"

#include "platform/Library.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace samplesim {
namespace {

// The archiver resolves "C:\..." through $WINEPREFIX; point it at the prefix being
// written for the one call and put the caller's value back afterwards.
class PrefixOverride {
public:
    // Records whether WINEPREFIX was set at all, so an unset variable is unset again rather than
    // left empty.
    explicit PrefixOverride(const std::filesystem::path& prefix)
    {
        if (const char* old = std::getenv("WINEPREFIX"))
            old_ = old;
        // Replaces any value for the lifetime of this object.
        setenv("WINEPREFIX", prefix.c_str(), 1);
    }
    ~PrefixOverride()
    {
        if (old_)
            setenv("WINEPREFIX", old_->c_str(), 1);
        else
            unsetenv("WINEPREFIX");
    }
    // Not copyable, so the saved value is put back exactly once.
    PrefixOverride(const PrefixOverride&) = delete;
    PrefixOverride& operator=(const PrefixOverride&) = delete;

private:
    std::optional<std::string> old_;
};

// Wraps text in double quotes with no escaping, so the archiver keeps spaces inside a path
// together.
std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

GaragePacker::GaragePacker(std::filesystem::path prefix) : prefix_(std::move(prefix))
{
    // unlha_ stays null if the library or its entry point is missing, which Available() reports.
    library_ = platform::LoadLibrary("unlha32.dll");
    unlha_ = reinterpret_cast<UnlhaEntry>(platform::GetProcAddress(library_, "Unlha"));
}

GaragePacker::~GaragePacker()
{
    platform::FreeLibrary(library_);
}

int GaragePacker::Pack(const std::string& simFolder, const std::string& garageFolder, const std::string& name,
                       std::string& reason) const
{
    reason.clear();
    // -1 here means the library could not be used at all.
    if (!unlha_) {
        reason = "no archiver library";
        return -1;
    }
    // Sim "C:\FSFW", garage "C:\G" and name "B757" give: a -m "C:\G\B757"
    // "C:\FSFW\pilots\B757.mdl" "C:\FSFW\texture\B757.?af".
    const std::string commandLine = "a -m " + Quoted(garageFolder + "\\" + name) + " " +
                                    Quoted(simFolder + "\\pilots\\" + name + ".mdl") + " " +
                                    Quoted(simFolder + "\\texture\\" + name + ".?af");
    // A zero-filled 512-byte buffer, whose size is passed so the archiver cuts its explanation to
    // fit.
    std::array<char, 512> output{};
    // The override lasts until Pack returns, covering the call.
    const PrefixOverride prefixForCall(prefix_);
    const int result = unlha_(nullptr, commandLine.c_str(), output.data(), static_cast<uint32_t>(output.size()));
    // The buffer's text is copied into reason only on failure.
    if (result != 0)
        reason = output.data();
    return result;
}

} // namespace samplesim
