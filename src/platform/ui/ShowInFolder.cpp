// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/ShowInFolder.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace platform::ui {
namespace {

// A file manager started by the bus for this call may take a moment to come up.
constexpr int AnswerTimeoutMs = 10000;

QUrl UrlOf(const std::filesystem::path& path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

} // namespace

void ShowInFolder(const std::vector<std::filesystem::path>& files, QObject& context)
{
    if (files.empty())
        return;
    const QUrl folder = UrlOf(files.front().parent_path());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QDesktopServices::openUrl(folder);
        return;
    }
    QStringList uris;
    for (const std::filesystem::path& file : files)
        uris << UrlOf(file).toString(QUrl::FullyEncoded);
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                       QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    // Asked without waiting: the window stays responsive while a file manager starts.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, AnswerTimeoutMs), &context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context, [folder](QDBusPendingCallWatcher* done) {
        if (done->isError())
            QDesktopServices::openUrl(folder);
        done->deleteLater();
    });
}

} // namespace platform::ui
