#pragma once
// The file dialogs. Filter is written as the original's pairs of description
// and pattern: "Grid (*.grd)|*.grd". InitDir and FileName may use "/" or "\"
// as separator; the chosen FileName comes back in the system's own form, where
// a "\" is a character of a name, not a separator.
// With CancelError set, Cancel raises error 32755; without it, Cancel leaves
// FileName as it was.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "Control.h"

namespace forms {

class FORMS_EXPORT CommonDialog : public Component {
    Q_OBJECT
    Q_PROPERTY(QString Filter READ Filter WRITE setFilter)
    Q_PROPERTY(QString InitDir READ InitDir WRITE setInitDir)
    Q_PROPERTY(QString DialogTitle READ DialogTitle WRITE setDialogTitle)
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)
    Q_PROPERTY(bool CancelError READ CancelError WRITE setCancelError)

public:
    CommonDialog(QObject* container, const QString& name, int index = -1);

    QString Filter() const { return mFilter; }
    void setFilter(const QString& filter) { mFilter = filter; }
    QString InitDir() const { return mInitDir; }
    void setInitDir(const QString& folder) { mInitDir = folder; }
    QString DialogTitle() const { return mDialogTitle; }
    void setDialogTitle(const QString& title) { mDialogTitle = title; }
    QString FileName() const { return mFileName; }
    void setFileName(const QString& fileName) { mFileName = fileName; }
    bool CancelError() const { return mCancelError; }
    void setCancelError(bool raises) { mCancelError = raises; }

    // The open dialog; the file need not exist.
    Q_INVOKABLE void ShowOpen();
    // The save dialog; it does not ask before overwriting.
    Q_INVOKABLE void ShowSave();

    // The filter in Qt's form: "Grid (*.grd)".
    static QString qtFilter(const QString& filter);

    // The dialogs keep Qt's settings (recent folders, the view) in a file of
    // their own, written when a dialog closes; this clears the lock of that
    // file that a killed run left, by the rule of rt::clearStaleSettingsLock.
    static void clearStaleSettingsLock();

private:
    void show(bool save);

    QString mFilter;
    QString mInitDir;
    QString mDialogTitle;
    QString mFileName;
    bool mCancelError = false;
};

// What a dialog was asked to show.
struct DialogRequest {
    bool save = false;
    QString title;
    QString filter;
    QString initDir;
    QString fileName;
};

// The test answerer: while installed, every dialog is recorded and answered
// from the script in order, a file name or std::nullopt for Cancel; once the
// script is used up, with Cancel.
class FORMS_EXPORT DialogAnswerer {
public:
    explicit DialogAnswerer(std::vector<std::optional<QString>> script);
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    const std::vector<DialogRequest>& log() const { return mLog; }
    std::optional<QString> answerFor(const DialogRequest& request);

private:
    std::vector<std::optional<QString>> mScript;
    std::size_t mNext = 0;
    std::vector<DialogRequest> mLog;
    DialogAnswerer* mPrevious = nullptr;
};

} // namespace forms
