#pragma once
// A fresh copy of the built library in a temporary folder, made the program
// folder of the component stand-in (with an empty registry), so that classes
// are created from it by class identity and its log lands beside it. Each
// copy is a library of its own: its start-up runs again on its first object.
#include "Client.h"
#include "Error.h"
#include "Files.h"
#include "Program.h"
#include "Registry.h"
#include "Utilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

class LibraryCopy {
public:
    LibraryCopy()
    {
        QVERIFY2(mFolder.isValid(), "no temporary folder");
        const QFileInfo built(QStringLiteral(UTILITIES_LIBRARY));
        QVERIFY2(QFile::copy(built.filePath(), library()), UTILITIES_LIBRARY);
        // The Platform libraries beside it, for those the test has not loaded itself.
        for (const QFileInfo& platform : built.dir().entryInfoList({QStringLiteral("libplatform_*.so*")}, QDir::Files))
            QVERIFY(QFile::link(platform.filePath(), mFolder.filePath(platform.fileName())));
        com::setRegistryFolder(mFolder.path());
        com::setFallbackLibrary(QStringLiteral("libutilities.so"));
        rt::setProgramFolder(mFolder.path());
    }

    QString folder() const { return mFolder.path(); }
    QString library() const { return mFolder.filePath(QStringLiteral("libutilities.so")); }
    // The library's log.
    QString log() const { return mFolder.filePath(QStringLiteral("Utilities.txt")); }
    QByteArray logBytes() const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir mFolder;
};

// The error a failed call raises in the program, which checks every status.
inline std::optional<rt::Error> raised(com::Status status)
{
    try {
        com::check(status);
    } catch (const rt::Error& e) {
        return e;
    }
    return std::nullopt;
}

// Checks that a call failed with this number, source and description.
#define QCOMPARE_RAISED(status, number, source, description)                   \
    do {                                                                       \
        const std::optional<rt::Error> failure_ = raised(status);              \
        QVERIFY2(failure_.has_value(), "the call did not fail");               \
        QCOMPARE(failure_->Number, int32_t(number));                           \
        QCOMPARE(failure_->Source, QString(source));                           \
        QCOMPARE(failure_->Description, QString(description));                 \
    } while (false)

// Checks that a call failed with a platform error, passed on unchanged.
#define QCOMPARE_PLATFORM_ERROR(status, number)                                \
    do {                                                                       \
        const std::optional<rt::Error> failure_ = raised(status);              \
        QVERIFY2(failure_.has_value(), "the call did not fail");               \
        QCOMPARE(failure_->Number, int32_t(number));                           \
        QCOMPARE(failure_->Description, rt::errorText(number));                \
    } while (false)
