// A small component library for the tests of the component stand-in.
#include "TestServer.h"

#include "Checked.h"
#include "Server.h"

#include <QPointer>

namespace {

// Raised by startUp, the hook handed to gModule; StartUpRuns reports it so a test can see how
// often the module's start-up ran.
int gStartUpRuns = 0;

void startUp() { ++gStartUpRuns; }

class clsCounter : public com::Object<_clsCounter, IID_clsCounter_1_0> {
public:
    com::Status Add(int16_t Amount, int16_t* result) override
    {
        return com::guard([&] {
            try {
                // When add16 raises, mCount and *result are left as they were, because the
                // assignment never happens. The catch stamps the Counter's source on the error and
                // rethrows it for guard to turn into a status.
                mCount = rt::add16(mCount, Amount);
                *result = mCount;
            } catch (rt::Error& e) {
                e.Source = QStringLiteral("TestServer.Counter");
                throw;
            }
        });
    }

    com::Status Fail() override
    {
        // guard turns the raised errFail into the returned status, with this source and
        // description.
        return com::guard([&] { rt::raise(errFail, QStringLiteral("TestServer.Counter"), QStringLiteral("Fail Error")); });
    }

    com::Status Watch(QObject* Probe, bool* visible) override
    {
        return com::guard([&] {
            // A null probe raises before anything is kept, so mProbe keeps its earlier value.
            if (!Probe) rt::raise(rt::errObjectNotSet, QStringLiteral("TestServer.Counter"));
            mProbe = Probe;
            *visible = Probe->property("Visible").toBool();
        });
    }

    // Neither this nor LiveObjects can fail, so they return S_OK directly without guard.
    com::Status StartUpRuns(int32_t* result) override
    {
        *result = gStartUpRuns;
        return com::S_OK;
    }

    com::Status LiveObjects(int32_t* result) override
    {
        *result = com::serverModule().objectCount();
        return com::S_OK;
    }

protected:
    void Terminate() override
    {
        // The QPointer turns null when the probe is destroyed first, so Ended is set only on a
        // probe that still exists.
        if (mProbe) mProbe->setProperty("Ended", true);
    }

private:
    int16_t mCount = 0;
    QPointer<QObject> mProbe; // the probe may go before the object
};

class clsGreeter : public com::Object<_clsGreeter> {
public:
    com::Status Greet(QString Name, QString* result) override
    {
        return com::guard([&] { *result = QStringLiteral("Hello, ") + Name; });
    }
    com::Status Shout(QString* Text) override
    {
        return com::guard([&] { *Text = Text->toUpper() + u'!'; });
    }
};

// The counter is built with IID_clsCounter_1_0 as an extra identity, and both of its identities
// are listed under the one name _clsCounter.
com::Module gModule({LIBID_TestServer, QStringLiteral("TestServer"), QStringLiteral("1.1"), QStringLiteral("Test objects")},
                    {com::classEntry<clsCounter>(CLSID_clsCounter, QStringLiteral("TestServer.clsCounter")),
                     com::classEntry<clsGreeter>(CLSID_clsGreeter, QStringLiteral("TestServer.clsGreeter"))},
                    {{_clsCounter::interfaceId, QStringLiteral("_clsCounter")},
                     {IID_clsCounter_1_0, QStringLiteral("_clsCounter")},
                     {_clsGreeter::interfaceId, QStringLiteral("_clsGreeter")}},
                    &startUp);

} // namespace

COM_SERVER(gModule)
