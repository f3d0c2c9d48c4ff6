/*
 * Runs the open and save file dialogs for a CommonDialog component: it converts Filter to Qt's
 * form, shows the dialog, and stores the chosen path in FileName. While a DialogAnswerer exists,
 * show asks it instead of opening a QFileDialog. Answerers stack through one file-level pointer,
 * and each restores the one before when it is destroyed, so they must be destroyed in the reverse
 * order of their creation.
 */
#include "CommonDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include "Files.h"
#include "Settings.h"

namespace forms {

namespace {

// The answerer installed last; null means real dialogs are shown.
DialogAnswerer* answerer = nullptr;

} // namespace

CommonDialog::CommonDialog(QObject* container, const QString& name, int index) : Component(container, name, index) {}

QString CommonDialog::qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // The parts are taken in pairs, and a trailing description without a pattern is dropped.
    // "Grid|*.grd;*.bak" becomes "Grid (*.grd *.bak)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        QString description = parts.at(i);
        // Qt reads the patterns from the parentheses of the description.
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (%1)").arg(patterns);
        filters.append(description);
    }
    // ";;" is the separator Qt expects between filters.
    return filters.join(QLatin1String(";;"));
}

void CommonDialog::clearStaleSettingsLock()
{
    // Where QFileDialog keeps its settings.
    rt::clearStaleSettingsLockOf(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName());
}

void CommonDialog::ShowOpen() { show(false); }

void CommonDialog::ShowSave() { show(true); }

void CommonDialog::show(bool save)
{
    // An empty result means Cancel.
    std::optional<QString> chosen;
    if (answerer) {
        // The answerer records the request in its log.
        chosen = answerer->answerFor({save, mDialogTitle, mFilter, mInitDir, mFileName});
    } else {
        // The parent may not be a widget; then the dialog has no owner window.
        QWidget* owner = qobject_cast<QWidget*>(parent());
        QFileDialog dialog(owner ? owner->window() : nullptr, mDialogTitle);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // AnyFile lets even the open dialog return a name that does not exist.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(qtFilter(mFilter));
        // The program writes its paths with either separator.
        const QFileInfo initial(rt::localPath(mFileName));
        // An absolute FileName opens its own folder; otherwise InitDir is used.
        dialog.setDirectory(initial.isAbsolute() ? initial.absolutePath() : rt::localPath(mInitDir));
        if (!mFileName.isEmpty())
            dialog.selectFile(initial.fileName());
        // Taken as the system names it: a "\" the player typed is part of a name here.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    }
    // On Cancel FileName keeps its old value; the error is raised only with CancelError set.
    if (!chosen) {
        if (mCancelError)
            rt::raise(rt::errCancel, objectName());
        return;
    }
    mFileName = *chosen;
}

DialogAnswerer::DialogAnswerer(std::vector<std::optional<QString>> script)
    : mScript(std::move(script)), mPrevious(answerer)
{
    // The new answerer hides the previous one until it is destroyed.
    answerer = this;
}

DialogAnswerer::~DialogAnswerer() { answerer = mPrevious; }

std::optional<QString> DialogAnswerer::answerFor(const DialogRequest& request)
{
    mLog.push_back(request);
    // Once the script is used up every request is answered with Cancel, and mNext stops advancing.
    return mNext < mScript.size() ? mScript[mNext++] : std::nullopt;
}

} // namespace forms
