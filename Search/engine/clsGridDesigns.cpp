// Board designs and background pictures: the two lists of the Edit tab, the
// design files, and the picture behind the boxes.
#include <QDir>
#include <QFileInfo>

#include "Events.h"
#include "Files.h"
#include "MainWindow.h"
#include "MsgBox.h"
#include "clsGrid.h"

namespace {

const QString kCustom = QStringLiteral("Custom");
const QString kLineEnd = QStringLiteral("\r\n");
const QString kGridFilter = QStringLiteral("Grid (*.grd)|*.grd");
const QString kPictureFilter = QStringLiteral("Windows Bitmap (*.bmp)|*.bmp");

// A bare name is looked for in the designs folder.
bool isBareName(const QString& name)
{
    return !name.isEmpty() && !QDir::isAbsolutePath(rt::localPath(name));
}

QString withExtension(const QString& name, const QString& extension)
{
    return name.endsWith(extension, Qt::CaseInsensitive) ? name : name + extension;
}

// The file of that name, its letter case ignored as on the original
// platform: a design saved as "Left.GRD" is found as "Left.grd". The name is
// compared as it stands, so "Cros?.grd" never finds "Cross.grd". Empty when
// there is none.
QString existingFile(const QString& path)
{
    if (rt::fileExists(path)) return path;
    const QFileInfo file(rt::localPath(path));
    for (const QString& name : rt::listFiles(file.path(), QStringLiteral("*")))
        if (name.compare(file.fileName(), Qt::CaseInsensitive) == 0) return file.dir().filePath(name);
    return QString();
}

// A design file as the designer writes it ends its line, or holds at least
// the 100 characters; one that does neither (empty, or cut short by a write
// that was killed or ran out of disk) holds no design.
bool isWholeDesign(const QString& path)
{
    const QString text = rt::readText(path);
    return text.contains(u'\r') || text.contains(u'\n') || text.size() >= 100;
}

// Why a design cannot be saved under the path the save dialog gave, in the
// system's own form; empty when it can. A "\" there would be read as a
// separator of the program's own paths and the file written elsewhere or
// nowhere; a missing folder cannot take it.
QString unsavableReason(const QString& path)
{
    if (path.contains(u'\\')) return QStringLiteral("The name of a design or of its folder cannot hold \"\\\".");
    if (!QFileInfo(path).absoluteDir().exists()) return QStringLiteral("The folder of this design does not exist.");
    return QString();
}

} // namespace

QString clsGrid::DesignName(const QString& pathName)
{
    // The library's rule: the file name up to its first dot.
    const auto files = com::CreateObject<Utilities::_clsFileHandler>(Utilities::CLSID_clsFileHandler);
    QString name;
    com::check(files->FileName(pathName, &name));
    return name;
}

void clsGrid::LoadListBoxes()
{
    QString FileName;
    try {
        forms::ComboBox* games = frmGrid->cboGame;
        games->Clear();
        games->AddItem(kCustom);
        for (const QString& file : rt::listFiles(CustomGridsPath, QStringLiteral("*.grd"))) {
            FileName = file;
            games->AddItem(file.left(file.size() - 4));
        }
        com::check(ControlActions()->ComboFind(games, kCustom));
        forms::ComboBox* pictures = frmGrid->cboPicture;
        pictures->Clear();
        for (const QString& file : rt::listFiles(CustomGridsPath, QStringLiteral("*.bmp"))) {
            FileName = file;
            pictures->AddItem(file.left(file.size() - 4));
        }
        // The list's handler loads the picture.
        if (pictures->ListCount() > 0) pictures->setListIndex(0);
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("LoadListBoxes"), {{QStringLiteral("FileName"), FileName}});
    }
}

void clsGrid::CheckCustomGrid()
{
    if (frmGrid->cboGame->Text() != kCustom) com::check(ControlActions()->ComboFind(frmGrid->cboGame, kCustom));
}

void clsGrid::Load(QString& GridFileName, QString& PictureFileName, std::optional<bool> SkipDialog)
{
    const bool skip = SkipDialog.value_or(false);
    bool ExitFlag = false;
    bool CloseFlag = false;
    int16_t FileHandle = 0;
    QString GridData;
    // Still open after a failed read: closed when the load ends.
    rt::TextFile gridFile;
    forms::CommonDialog* dialog = frmGrid->CommonDialog1;
    try {
        if (!skip) {
            dialog->setFilter(kGridFilter);
            dialog->setInitDir(CustomGridsPath);
            dialog->setDialogTitle(QStringLiteral("Open Game Grid"));
            dialog->setFileName(GridFileName + QStringLiteral(".grd"));
            dialog->ShowOpen();
            GridFileName = dialog->FileName();
        } else if (isBareName(GridFileName)) {
            GridFileName = CustomGridsPath + GridFileName;
        }
        if (!GridFileName.isEmpty() && DesignName(GridFileName) != kCustom) {
            GridFileName = withExtension(GridFileName, QStringLiteral(".grd"));
            const QString found = existingFile(GridFileName);
            if (found.isEmpty()) {
                rt::Beep();
                rt::MsgBox(QStringLiteral("Unable to locate file.") + kLineEnd + kLineEnd + rt::nativePath(GridFileName),
                           rt::vbInformation | rt::vbOKOnly, QStringLiteral("Load unsuccessfull"));
                return;
            }
            if (!isWholeDesign(found)) {
                rt::Beep();
                rt::MsgBox(QStringLiteral("Unable to read file: it is empty or cut short.") + kLineEnd + kLineEnd +
                               rt::nativePath(found),
                           rt::vbInformation | rt::vbOKOnly, QStringLiteral("Load unsuccessfull"));
                return;
            }
            FileHandle = rt::FreeFile();
            gridFile.open(found, rt::TextFile::Input, FileHandle);
            CloseFlag = true;
            GridData = gridFile.lineInput(); // an empty file has no first line: 62
            gridFile.close();
            CloseFlag = false;
            GridDataApply(GridData);
            com::check(ControlActions()->ComboFind(frmGrid->cboGame, DesignName(GridFileName)));
        }
        if (!skip) {
            dialog->setFilter(kPictureFilter);
            dialog->setInitDir(CustomGridsPath);
            dialog->setDialogTitle(QStringLiteral("Open Picture"));
            dialog->setFileName(PictureFileName + QStringLiteral(".bmp"));
            dialog->ShowOpen();
            PictureFileName = dialog->FileName();
        } else if (isBareName(PictureFileName)) {
            PictureFileName = CustomGridsPath + PictureFileName;
        }
        if (PictureFileName.isEmpty()) return;
        PictureFileName = withExtension(PictureFileName, QStringLiteral(".bmp"));
        const QString picture = existingFile(PictureFileName);
        if (picture.isEmpty()) {
            rt::Beep();
            rt::MsgBox(QStringLiteral("Unable to locate picture file.") + kLineEnd + kLineEnd +
                           rt::nativePath(PictureFileName),
                       rt::vbInformation | rt::vbOKOnly, QStringLiteral("Load unsuccessfull"));
            return;
        }
        BackgroundPictureLoad(picture);
        com::check(ControlActions()->ComboFind(frmGrid->cboPicture, DesignName(PictureFileName)));
        Mirror();
    } catch (const rt::Error& e) {
        // A cancelled dialog ends the load quietly; what was done stays done.
        if (e.Number == rt::errCancel) return;
        ReportError(e, QStringLiteral("Load"),
                    {{QStringLiteral("PictureFileName"), PictureFileName},
                     {QStringLiteral("GridFileName"), GridFileName},
                     {QStringLiteral("FileHandle"), FileHandle},
                     {QStringLiteral("GridData"), GridData},
                     {QStringLiteral("CloseFlag"), CloseFlag},
                     {QStringLiteral("ExitFlag"), ExitFlag}});
    }
    ExitFlag = true;
}

void clsGrid::SaveDelete(int16_t Command)
{
    bool ExitFlag = false;
    bool SkipAddToListBox = false;
    int16_t x = 0;
    int Answer = 0;
    QString FileName, GridData;
    try {
        if (Command == gdSave()) {
            forms::CommonDialog* dialog = frmGrid->CommonDialog1;
            dialog->setFilter(kGridFilter);
            dialog->setInitDir(CustomGridsPath);
            dialog->setDialogTitle(QStringLiteral("Save Game Grid As"));
            dialog->setFileName(QString());
            dialog->ShowSave();
            FileName = dialog->FileName();
            if (FileName.isEmpty()) return;
            FileName = withExtension(FileName, QStringLiteral(".grd"));
            const QString name = DesignName(FileName);
            // "Custom" stands for the unsaved board and is never a file.
            if (name == kCustom) return;
            // Said before anything is asked or written; the path as the player chose it.
            const QString refusal = unsavableReason(FileName);
            if (!refusal.isEmpty()) {
                rt::Beep();
                rt::MsgBox(refusal + kLineEnd + kLineEnd + FileName, rt::vbInformation | rt::vbOKOnly,
                           QStringLiteral("Design Not Saved"));
                return;
            }
            const QString existing = existingFile(FileName);
            if (!existing.isEmpty()) {
                rt::Beep();
                Answer = rt::MsgBox(QStringLiteral("Do you want to overwrite this file?") + kLineEnd + kLineEnd +
                                        rt::nativePath(FileName),
                                    rt::vbQuestion | rt::vbYesNo, QStringLiteral("Overwrite Warning"));
                if (Answer == rt::vbNo) return;
                SkipAddToListBox = true;
            }
            GridData = GridDataBuild();
            if (SkipAddToListBox) {
                // Written beside the old design and renamed over it: one whole
                // design has that name at every moment.
                rt::writeText(existing, GridData + kLineEnd);
            } else {
                const auto files = com::CreateObject<Utilities::_clsFileHandler>(Utilities::CLSID_clsFileHandler);
                QString data = GridData;
                com::check(files->AppendData(&FileName, &data));
            }
            forms::ComboBox* games = frmGrid->cboGame;
            if (SkipAddToListBox) {
                // The entry of the file written, whatever letter case the name was typed in.
                const QString listed = DesignName(existing);
                for (x = 0; x < games->ListCount(); ++x) {
                    if (games->List(x) == listed) {
                        games->setListIndex(x);
                        break;
                    }
                }
            } else {
                games->AddItem(name);
                games->setListIndex(games->NewIndex());
            }
        }
    } catch (const rt::Error& e) {
        if (e.Number == rt::errCancel) return;
        ReportError(e, QStringLiteral("SaveDelete"),
                    {{QStringLiteral("x"), x}, {QStringLiteral("FileName"), FileName}, {QStringLiteral("Answer"), Answer},
                     {QStringLiteral("GridData"), GridData}, {QStringLiteral("SkipAddToListBox"), SkipAddToListBox},
                     {QStringLiteral("ExitFlag"), ExitFlag}});
    }
    ExitFlag = true;
}

void clsGrid::GridDataApply(const QString& GridData)
{
    int k = 0;
    for (int16_t x = 1; x <= 10; ++x) {
        for (int16_t y = 1; y <= 10; ++y) {
            // A missing character, or any but "1", is a letter box.
            if (GridData.mid(k++, 1) == QStringLiteral("1")) {
                BoxTransparent(x, y) = true;
                Letters(x, y) = QStringLiteral(" ");
            } else {
                BoxTransparent(x, y) = false;
                Letters(x, y) = RandomLetter(false);
            }
            BoxHighlight(x, y) = false;
            BoxVisible(x, y) = true;
        }
    }
    Mirror();
}

QString clsGrid::GridDataBuild() const
{
    QString GridData;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) GridData += BoxTransparent(x, y) ? u'1' : u'0';
    return GridData;
}

void clsGrid::BackgroundPictureLoad(const QString& fileName)
{
    frmGrid->picBackground->setPicture(forms::LoadPicture(fileName));
    frmGrid->picClip->setPicture(forms::LoadPicture(fileName));
}
