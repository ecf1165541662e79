// SPDX-License-Identifier: GPL-2.0-or-later
#include "TempPrefix.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {
namespace {

void Remember(const char* name, std::string& value, bool& had)
{
    // Tells an unset variable from an empty one, so Restore can unset it again.
    const char* v = std::getenv(name);
    had = v != nullptr;
    if (had)
        value = v;
}

void Restore(const char* name, const std::string& value, bool had)
{
    if (had)
        setenv(name, value.c_str(), 1);
    else
        unsetenv(name);
}

} // namespace

TempPrefix::TempPrefix()
{
    // mkdtemp fills in the X's in place and creates the folder under a unique name;
    // std::string::data is writable.
    std::string templ = (fs::temp_directory_path() / "orvik-prefix-XXXXXX").string();
    if (!mkdtemp(templ.data()))
        throw std::runtime_error("mkdtemp failed");
    root_ = templ;
    fs::create_directories(root_ / "drive_c");
    fs::create_directories(root_ / "dosdevices");
    fs::create_directories(ConfigHome());
    // A relative target, resolved from dosdevices, so the link keeps pointing at drive_c wherever
    // the prefix lies.
    fs::create_directory_symlink("../drive_c", root_ / "dosdevices" / "c:");

    // The old values are saved before being overwritten so the destructor can put them back.
    Remember("WINEPREFIX", oldPrefix_, hadPrefix_);
    Remember("HOME", oldHome_, hadHome_);
    Remember("XDG_CONFIG_HOME", oldConfig_, hadConfig_);
    Remember("XDG_DATA_HOME", oldData_, hadData_);
    setenv("WINEPREFIX", root_.c_str(), 1);
    setenv("HOME", root_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
    setenv("XDG_DATA_HOME", DataHome().c_str(), 1);

    oldCwd_ = fs::current_path();
    // Relative paths resolve below drive_c while the prefix lives.
    fs::current_path(DriveC());
}

TempPrefix::~TempPrefix()
{
    std::error_code ec;
    // Leaves drive_c first; error codes keep the destructor from throwing.
    fs::current_path(oldCwd_, ec);
    Restore("WINEPREFIX", oldPrefix_, hadPrefix_);
    Restore("HOME", oldHome_, hadHome_);
    Restore("XDG_CONFIG_HOME", oldConfig_, hadConfig_);
    Restore("XDG_DATA_HOME", oldData_, hadData_);
    // Tests make files read-only; give write access back so everything can go.
    for (auto it = fs::recursive_directory_iterator(root_, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Links are skipped because permissions follows them: a MapDrive link may lead out of the
        // prefix, and c: only leads back to drive_c.
        if (!it->is_symlink())
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    // The root itself is not among the iterated entries.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    // remove_all deletes links, not what they point to, so mapped host folders survive.
    fs::remove_all(root_, ec);
}

fs::path TempPrefix::HostPath(std::string_view relative) const
{
    return DriveC() / fs::path(std::string(relative));
}

fs::path TempPrefix::MakeFolder(std::string_view relative) const
{
    fs::path p = HostPath(relative);
    fs::create_directories(p);
    return p;
}

fs::path TempPrefix::WriteFile(std::string_view relative, std::string_view content) const
{
    fs::path p = HostPath(relative);
    // Missing parent folders are created first.
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // A failed open or short write is an error, not an empty file.
    if (!out)
        throw std::runtime_error("cannot write " + p.string());
    return p;
}

std::string TempPrefix::ReadFile(std::string_view relative) const
{
    std::ifstream in(HostPath(relative), std::ios::binary);
    std::ostringstream s;
    // For a missing file nothing is copied and s stays empty.
    s << in.rdbuf();
    return s.str();
}

bool TempPrefix::Exists(std::string_view relative) const
{
    return fs::exists(HostPath(relative));
}

void TempPrefix::MapDrive(char letter, const fs::path& target) const
{
    // Wine's dosdevices names are lower-case, e.g. 'D' gives "d:".
    std::string name = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter)))) + ":";
    fs::create_directory_symlink(target, root_ / "dosdevices" / name);
}

} // namespace testsupport
