// regsvr [-u] <library>: registers the component classes of a library in the
// per-user registry file (or, with -u, removes them) by calling the library's
// DllRegisterServer or DllUnregisterServer.
#include "Client.h"
#include "Registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool unregister = !args.isEmpty() && (args.front() == QLatin1String("-u") || args.front() == QLatin1String("/u"));
    if (unregister) args.removeFirst();
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: regsvr [-u] <library path>\n");
        return 2;
    }
    const QString library = QFileInfo(args.front()).absoluteFilePath();
    const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    try {
        if (unregister) com::UnregisterServer(library);
        else com::RegisterServer(library);
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "%s in %s failed: %d: %s\n", entry, qPrintable(library), e.Number, qPrintable(e.Description));
        return 1;
    }
    std::printf("%s in %s succeeded (%s).\n", entry, qPrintable(library), qPrintable(com::registryFile()));
    return 0;
}
