#pragma once
// Another process that holds a lock as Qt writes it: the test program started
// again by startLockHolder, with kLockHolder naming the lock's path. The child
// takes the instance lock there, prints whether it saw a previous instance
// ("1") or took it ("0"), and holds it until its input ends. A test program's
// main runs lockHolderMain when kLockHolder is set.
#include <QCoreApplication>
#include <QProcess>
#include <QtGlobal>

#include <cstdio>

#include "Program.h"

inline constexpr char kLockHolder[] = "WORDGLEN_LOCK_HOLDER";

inline int lockHolderMain()
{
    rt::setInstanceLockFile(qEnvironmentVariable(kLockHolder));
    std::printf("%d\n", rt::PrevInstance() ? 1 : 0);
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}

// Starts the holder on `lock` and returns its answer, "no answer" when none came.
inline QString startLockHolder(QProcess& child, const QString& lock, int timeoutMs = 30000)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kLockHolder), lock);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!child.waitForStarted() || !child.waitForReadyRead(timeoutMs)) return QStringLiteral("no answer");
    return QString::fromLatin1(child.readLine()).trimmed();
}
