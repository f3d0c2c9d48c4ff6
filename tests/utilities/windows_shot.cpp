// Opens the About box or a message reader from the program folder and waits,
// so that a screenshot can be taken of it:
//   utilities_windows_shot about [ADDED]      the About box with ADDED further programs
//   utilities_windows_shot message ID [TOPIC] the reader of message ID, at topic TOPIC
#include "Client.h"
#include "Program.h"
#include "Utilities.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

using namespace Utilities;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    rt::setProgramFolder(QStringLiteral(PROGRAM_DIR));
    const QStringList args = app.arguments().mid(1);
    const int number = args.value(1).toInt();
    try {
        if (args.value(0) == QLatin1String("about")) {
            com::Ptr<_clsAbout> about = create<_clsAbout>();
            for (int i = 1; i <= number; ++i) {
                QString name = QStringLiteral("Puzzle%1").arg(i), version = QStringLiteral("1.00.00%1").arg(i);
                com::check(about->AddProgramVersion(&name, &version));
            }
            QString name = QStringLiteral("Wordglen"), version = QStringLiteral("1.00.008");
            com::check(about->ShowAbout(&name, &version));
            return 0;
        }
        if (args.value(0) == QLatin1String("message")) {
            com::Ptr<_clsMessage> message = create<_clsMessage>();
            int16_t id = int16_t(number);
            com::check(message->MessageShow(&id));
            const int topic = args.value(2).toInt();
            for (QWidget* window : QApplication::topLevelWidgets())
                for (QWidget* button : window->findChildren<QWidget*>(QStringLiteral("cmdContents")))
                    if (window->isVisible() && button->property("Index").toInt() == topic)
                        button->setProperty("Value", true); // pressed from code
            return app.exec();
        }
    } catch (const rt::Error& e) {
        qCritical("%d %s", e.Number, qPrintable(e.Description));
        return 1;
    }
    qCritical("usage: utilities_windows_shot about [ADDED] | message ID [TOPIC]");
    return 2;
}
