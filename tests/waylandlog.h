#pragma once

// The protocol log of a Wayland session (tests/sessions/wayland-session.sh runs the client with
// WAYLAND_DEBUG into the file KESTRINE_WAYLAND_LOG names), as the tests that read it see it.

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace WaylandLog {

inline QString path()
{
    return qEnvironmentVariable("KESTRINE_WAYLAND_LOG");
}

// Where the log ends now, for protocolSince.
inline qsizetype mark()
{
    return QFileInfo(path()).size();
}

// The client's requests and the compositor's events logged after `mark`, one a line, with
// objects named "interface@id" as libwayland before 1.23 logs them; later ones log
// "interface#id", and the event queue's name before each message.
inline QStringList since(qsizetype mark)
{
    static const QRegularExpression hashId(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)#(\\d+)\\b"));
    QFile log(path());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    log.seek(mark);
    QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n');
    for (QString &line : lines)
        line.replace(hashId, QStringLiteral("\\1@\\2"));
    return lines;
}

} // namespace WaylandLog
