// The program Search. The main window is its start-up object: loading it
// runs the whole start-up, and the program runs until it is unloaded.
#include <QApplication>
#include <QIcon>

#include "MsgBox.h"
#include "DesignPicture.h"
#include "Program.h"
#include "frmMain.h"

namespace {

// An error that no procedure handled ends the program with the platform's message.
void unhandledError(const rt::Error& error)
{
    rt::MsgBox(QStringLiteral("Run-time error '%1':\r\n\r\n%2").arg(error.Number).arg(error.Description),
               rt::vbOKOnly | rt::vbCritical, QStringLiteral("Wordglen"));
    QCoreApplication::exit(1);
}

class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const rt::Error& error) {
            unhandledError(error);
            return false;
        }
    }
};

} // namespace

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Wordglen"));
    QApplication::setWindowIcon(QIcon(designPicture(QStringLiteral("Wordglen.png"))));
    // The program ends when its last window is unloaded, not when a window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    forms::Form::setQuitOnLastUnload(true);

    frmMain window;
    QObject::connect(&window, &frmMain::ProgramEnded, &app, [] { QCoreApplication::exit(0); });
    try {
        window.Load();
    } catch (const rt::Error& error) {
        unhandledError(error);
        return 1;
    }
    // A second instance, or a start that failed, has unloaded the window
    // already; only the second instance has done what it should.
    if (!window.isLoaded())
        return rt::PrevInstance() ? 0 : 1;
    window.Show();
    return app.exec();
}
