#pragma once
// What the timing programs share: the program started on a copy of the built
// program folder in a temporary folder, as the game starts, and the figures.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "Client.h"
#include "Events.h"
#include "Files.h"
#include "MsgBox.h"
#include "Program.h"
#include "Registry.h"
#include "Settings.h"
#include "frmMain.h"
#include "modMain.h"

namespace bench {

// Ends the run; main catches it so that the window shuts down and the
// temporary folder goes.
struct Failure {
    QString why;
};

[[noreturn]] inline void fail(const QString& why) { throw Failure{why}; }

// The main window for the run, shut down at the end as the Exit button does
// (the build's set-up disables the button, so it is enabled first).
class RunningProgram {
public:
    RunningProgram() { mWindow.Load(); }
    ~RunningProgram()
    {
        if (!mWindow.isLoaded()) return;
        mWindow.cmdExit->setEnabled(true);
        mWindow.cmdExit->setValue(true);
    }
    frmMain& window() { return mWindow; }

private:
    frmMain mWindow;
};

inline bool copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to)) return false;
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target)) return false;
    }
    return true;
}

// The parts of the program folder the start-up reads: the database (the
// benchmark's copy takes the compaction and the working tables), the
// library the component system loads, the pictures, designs and help.
inline void copyProgramFolder(const QString& built, const QString& folder)
{
    for (const char* name : {"Bibles.mdb", "libutilities.so"})
        if (!QFile::copy(built + u'/' + QLatin1String(name), folder + u'/' + QLatin1String(name)))
            fail(QStringLiteral("cannot copy %1 from %2 (build the targets utilities and program_data)")
                     .arg(QLatin1String(name), built));
    QFile::setPermissions(folder + QStringLiteral("/Bibles.mdb"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (QFile::exists(built + QStringLiteral("/SEARCH.HLP")))
        QFile::copy(built + QStringLiteral("/SEARCH.HLP"), folder + QStringLiteral("/SEARCH.HLP"));
    for (const char* name : {"Pictures", "Custom Grids"})
        if (!copyTree(built + u'/' + QLatin1String(name), folder + u'/' + QLatin1String(name)))
            fail(QStringLiteral("cannot copy the folder %1").arg(QLatin1String(name)));
}

inline int32_t rowCount(const QString& table)
{
    dao::Recordset rs = gDatabase.OpenRecordset(table, dao::dbOpenTable);
    const int32_t n = rs.RecordCount();
    rs.Close();
    return n;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Makes `folder` the program folder of the run, with a copy of the built
// one; everything the run writes (database, settings, component registry,
// instance lock, error log) stays there. A speed measured before: the
// start-up asks no speed question.
inline void useProgramFolder(const QString& folder)
{
    copyProgramFolder(QStringLiteral(BENCH_PROGRAM_DIR), folder);
    rt::setProgramFolder(folder);
    rt::setSettingsFolder(folder + QStringLiteral("/settings"));
    rt::setInstanceLockFile(folder + QStringLiteral("/Search.lock"));
    com::setRegistryFolder(folder + QStringLiteral("/registry"));
    com::setFallbackLibrary(QStringLiteral("libutilities.so"));
    rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"), QStringLiteral("ComputerSpeed"),
                    QStringLiteral("131000"));
}

// True, with what went wrong on stderr, when the run showed a message box
// (an error report or a question it did not expect) or wrote the error log:
// its figures measure the error road.
inline bool runWentWrong(const char* program, const rt::MsgBoxAnswerer& boxes)
{
    const bool logged = rt::fileExists(gErrorLogFile) && !rt::readText(gErrorLogFile).isEmpty();
    if (boxes.log().empty() && !logged) return false;
    std::fprintf(stderr, "%s: %d message box(es) during the run\n", program, int(boxes.log().size()));
    for (const rt::MsgBoxRecord& box : boxes.log())
        std::fprintf(stderr, "  %s: %s\n", qPrintable(box.title), qPrintable(box.text));
    if (logged) std::fprintf(stderr, "%s\n", qPrintable(rt::readText(gErrorLogFile)));
    return true;
}

// The run of a timing program: the program started on a copy of the built
// program folder in a temporary folder (no display needed; a caller may
// still ask for a real one), its main window loaded and shown, then `body`.
// 1 when the start, the body (Failure or an error) or the run went wrong.
inline int run(int argc, char* argv[], const char* program, const std::function<void(frmMain&)>& body)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Wordglen"));
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "%s: no temporary folder\n", program);
        return 1;
    }
    int exitCode = 0;
    try {
        useProgramFolder(dir.path());
        rt::MsgBoxAnswerer boxes;
        RunningProgram running;
        frmMain& w = running.window();
        if (!w.isLoaded()) fail(QStringLiteral("the main window did not load"));
        w.Show();
        rt::DoEvents();
        body(w);
        if (runWentWrong(program, boxes)) exitCode = 1;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(failure.why));
        exitCode = 1;
    } catch (const rt::Error& error) {
        std::fprintf(stderr, "%s: error %d: %s\n", program, int(error.Number), qPrintable(error.Description));
        exitCode = 1;
    }
    rt::setInstanceLockFile(QString()); // let go of the lock before the folder goes
    return exitCode;
}

} // namespace bench
