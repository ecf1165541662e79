// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/InstallationLock.h"

#include "platform/Errors.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace platform {

InstallationLock::InstallationLock(std::filesystem::path file) : file_(std::move(file))
{
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    fd_ = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw FileCreateError(file_.string(), std::string(std::strerror(errno)));
}

InstallationLock::~InstallationLock()
{
    Release();
    close(fd_);
}

bool InstallationLock::TryTake(std::string_view operation)
{
    if (held_)
        return true;
    int result;
    do {
        result = flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        return false;
    held_ = true;
    std::string text = std::to_string(getpid()) + '\n';
    text.append(operation.substr(0, operation.find('\n')));
    text += '\n';
    const auto size = static_cast<ssize_t>(text.size());
    if (ftruncate(fd_, 0) != 0 || pwrite(fd_, text.data(), text.size(), 0) != size) {
        // The text is only for the message of a run that waits, which then names no
        // holder; the lock works all the same.
    }
    return true;
}

void InstallationLock::Release()
{
    if (!held_)
        return;
    // Emptied first, so that a run finding the lock held before its next holder has
    // written never names this one; left as it was when that fails.
    [[maybe_unused]] const int emptied = ftruncate(fd_, 0);
    flock(fd_, LOCK_UN);
    held_ = false;
}

LockHolder InstallationLock::Holder() const
{
    std::array<char, 1024> buffer{};
    const ssize_t got = pread(fd_, buffer.data(), buffer.size(), 0);
    LockHolder holder;
    if (got <= 0)
        return holder;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(got));
    const std::size_t firstEnd = text.find('\n');
    if (firstEnd == std::string_view::npos)
        return holder;
    const std::string pid(text.substr(0, firstEnd));
    char* end = nullptr;
    const long number = std::strtol(pid.c_str(), &end, 10);
    if (pid.empty() || *end != '\0' || number <= 0)
        return holder;
    holder.pid = number;
    const std::string_view rest = text.substr(firstEnd + 1);
    holder.operation = std::string(rest.substr(0, rest.find('\n')));
    return holder;
}

} // namespace platform
