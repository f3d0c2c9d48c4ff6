// The collection of word traces: copies, lookups by position, key and word,
// duplicate keys, the limit on its size, removal.
#include "EngineFixture.h"
#include "TracesFixture.h"
#include "clsWordTraces.h"

class tst_clsWordTraces : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addStoresACopy();
    void item_data();
    void item();
    void duplicateKeyIsReported_data();
    void duplicateKeyIsReported();
    void unkeyedWordsMayRepeat();
    void atMost10001();
    void remove_data();
    void remove();
    void removeMissingRaises_data();
    void removeMissingRaises();
    void removeAll();

private:
    // SIN and SING, keyed unless `unkeyed`.
    static void fill(clsWordTraces& traces, bool unkeyed)
    {
        // SING shares SIN's first three boxes and adds (3,2).
        traces.Add(makeTrace(QStringLiteral("SIN"), {{1, 1}, {2, 1}, {3, 1}}), unkeyed);
        traces.Add(makeTrace(QStringLiteral("SING"), {{1, 1}, {2, 1}, {3, 1}, {3, 2}}), unkeyed);
    }
    static QStringList words(const clsWordTraces& traces)
    {
        QStringList list;
        // Reads the words by position, 1 to Count, so the tests also check the order.
        for (int16_t i = 1; i <= traces.Count(); ++i) list.append(traces.Item(i)->Word());
        return list;
    }

    EngineFixture fixture;
    std::unique_ptr<rt::MsgBoxAnswerer> boxes;
    int expectedErrorBoxes = 0;
};

void tst_clsWordTraces::init()
{
    // The collection needs neither a grid nor a window, so init only resets the fixture and the
    // error boxes.
    fixture.reset();
    boxes = std::make_unique<rt::MsgBoxAnswerer>();
    expectedErrorBoxes = 0;
}

void tst_clsWordTraces::cleanup()
{
    QCOMPARE(errorBoxes(*boxes), expectedErrorBoxes);
    boxes.reset();
}

void tst_clsWordTraces::addStoresACopy()
{
    clsWordTraces traces;
    QCOMPARE(traces.Count(), int16_t(0));
    clsWordTrace original = makeTrace(QStringLiteral("LOVE"), {{4, 4}, {5, 4}, {6, 4}, {7, 4}});
    original.setHighlight(true);
    // Add stores its own trace: neither later changes to the original nor changes to the stored
    // trace reach the other.
    traces.Add(original, false);
    clsWordTrace* stored = traces.Item(1);
    QVERIFY(stored);
    QVERIFY(stored != &original);
    QCOMPARE(stored->Word(), QStringLiteral("LOVE"));
    QVERIFY(stored->Highlight());
    QCOMPARE(pathOf(*stored), pathOf(original));

    // Highlight is turned off before shortening, because there is no grid to unmark.
    original.setHighlight(false);
    original.SubLastLetter();
    QCOMPARE(stored->Word(), QStringLiteral("LOVE"));
    QCOMPARE(stored->Index(), int16_t(4));
    stored->setWord(QStringLiteral("DOVE"));
    QCOMPARE(original.Word(), QStringLiteral("LOV"));
}

void tst_clsWordTraces::item_data()
{
    // Item takes a Variant: integers of 16 or 32 bits select by position from 1, and strings
    // select by word regardless of case. For both fillings a miss returns null rather than
    // raising.
    QTest::addColumn<bool>("unkeyed");
    QTest::addColumn<rt::Variant>("index");
    QTest::addColumn<QString>("word"); // "" for nothing
    for (bool unkeyed : {false, true}) {
        const char* kind = unkeyed ? "unkeyed" : "keyed";
        QTest::addRow("%s: position 1", kind) << unkeyed << rt::Variant(int16_t(1)) << "SIN";
        QTest::addRow("%s: position 2 as a long", kind) << unkeyed << rt::Variant(int32_t(2)) << "SING";
        QTest::addRow("%s: the word", kind) << unkeyed << rt::Variant("SING") << "SING";
        QTest::addRow("%s: the word in another case", kind) << unkeyed << rt::Variant("sIn") << "SIN";
        QTest::addRow("%s: a word no trace spells", kind) << unkeyed << rt::Variant("GRACE") << "";
        QTest::addRow("%s: position 0", kind) << unkeyed << rt::Variant(int16_t(0)) << "";
        QTest::addRow("%s: position 3", kind) << unkeyed << rt::Variant(int16_t(3)) << "";
    }
}

void tst_clsWordTraces::item()
{
    QFETCH(bool, unkeyed);
    QFETCH(rt::Variant, index);
    QFETCH(QString, word);
    clsWordTraces traces;
    fill(traces, unkeyed);
    // With unkeyed traces a word still finds its trace, so a lookup by word does not depend on
    // keys.
    clsWordTrace* found = traces.Item(index);
    if (word.isEmpty()) {
        QVERIFY(!found);
    } else {
        QVERIFY(found);
        QCOMPARE(found->Word(), word);
    }
}

void tst_clsWordTraces::duplicateKeyIsReported_data()
{
    QTest::addColumn<QString>("again");
    QTest::newRow("the same word") << "SIN";
    QTest::newRow("in another case") << "sin";
}

void tst_clsWordTraces::duplicateKeyIsReported()
{
    QFETCH(QString, again);
    clsWordTraces traces;
    fill(traces, false);
    // A keyed word already taken, in any case, is reported through an error box and the log and is
    // not added, so SIN keeps its path from (1,1) rather than (5,5).
    traces.Add(makeTrace(again, {{5, 5}, {6, 6}, {7, 7}}), false);
    expectedErrorBoxes = 1;
    QCOMPARE(errorBoxes(*boxes), 1);
    QCOMPARE(traces.Count(), int16_t(2));
    QCOMPARE(words(traces), (QStringList{"SIN", "SING"}));
    QCOMPARE(pathOf(*traces.Item("SIN")).first(), Box(1, 1));
    const QStringList report = fixture.log().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Three log lines: the header naming the method and version, an unchecked line, and the error
    // number with its message.
    QCOMPARE(report.size(), 3);
    QCOMPARE(report[0], QStringLiteral("Wordglen.Wordglen.clsWordTraces.Add 1.00.008"));
    QCOMPARE(report[2], QStringLiteral("457:  This key is already associated with an element of this collection"));
}

void tst_clsWordTraces::unkeyedWordsMayRepeat()
{
    // The memorisation game: a verse may hold a word twice, and a keyed
    // trace does not stop an unkeyed one of the same word.
    clsWordTraces traces;
    // The keyed "the" and the two unkeyed ones, "the" and "THE", are all stored.
    traces.Add(makeTrace(QStringLiteral("the"), {{1, 1}, {1, 2}, {1, 3}}), false);
    traces.Add(makeTrace(QStringLiteral("the"), {{4, 1}, {4, 2}, {4, 3}}), true);
    traces.Add(makeTrace(QStringLiteral("THE")), true);
    QCOMPARE(traces.Count(), int16_t(3));
    // By word, the first trace that spells it.
    QCOMPARE(pathOf(*traces.Item("The")).first(), Box(1, 1));
    // The third trace has only a word and no boxes.
    QCOMPARE(traces.Item(3)->Index(), int16_t(0));
}

void tst_clsWordTraces::atMost10001()
{
    clsWordTraces traces;
    // Additions past MaxCount are dropped without an error box, so the 10001st trace is the last
    // one kept.
    for (int i = 1; i <= 10005; ++i) {
        clsWordTrace trace;
        trace.setWord(QStringLiteral("W%1").arg(i));
        traces.Add(trace, false);
    }
    QCOMPARE(int(traces.Count()), clsWordTraces::MaxCount);
    QCOMPARE(traces.Item(int16_t(10001))->Word(), QStringLiteral("W10001"));
    QVERIFY(!traces.Item("W10002"));
}

void tst_clsWordTraces::remove_data()
{
    // Removal by position or by key, which ignores case; the remaining traces keep their order.
    QTest::addColumn<rt::Variant>("index");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("first position") << rt::Variant(int16_t(1)) << QStringList{"SING", "GRACE"};
    QTest::newRow("middle position") << rt::Variant(int16_t(2)) << QStringList{"SIN", "GRACE"};
    QTest::newRow("key") << rt::Variant("GRACE") << QStringList{"SIN", "SING"};
    QTest::newRow("key in another case") << rt::Variant("sing") << QStringList{"SIN", "GRACE"};
}

void tst_clsWordTraces::remove()
{
    QFETCH(rt::Variant, index);
    QFETCH(QStringList, left);
    clsWordTraces traces;
    fill(traces, false);
    traces.Add(makeTrace(QStringLiteral("GRACE")), false);
    const QString removed = traces.Item(index)->Word();
    traces.Remove(index);
    QCOMPARE(words(traces), left);
    // Its key is free again; the others are still taken.
    traces.Add(makeTrace(removed), false);
    traces.Add(makeTrace(left.first()), false);
    expectedErrorBoxes = 1;
    QCOMPARE(errorBoxes(*boxes), 1);
    QCOMPARE(words(traces), left + QStringList{removed});
}

void tst_clsWordTraces::removeMissingRaises_data()
{
    // Unlike Item, Remove raises on a miss: a position out of range gives the subscript error, and
    // an unknown key gives the invalid-call error.
    QTest::addColumn<rt::Variant>("index");
    QTest::addColumn<int>("error");
    QTest::newRow("position 0") << rt::Variant(int16_t(0)) << int(rt::errSubscriptOutOfRange);
    QTest::newRow("position past the end") << rt::Variant(int16_t(3)) << int(rt::errSubscriptOutOfRange);
    QTest::newRow("no such key") << rt::Variant("GRACE") << int(rt::errInvalidCall);
}

void tst_clsWordTraces::removeMissingRaises()
{
    QFETCH(rt::Variant, index);
    QFETCH(int, error);
    clsWordTraces traces;
    fill(traces, false);
    int raised = 0;
    try {
        traces.Remove(index);
    } catch (const rt::Error& e) {
        raised = e.Number;
    }
    QCOMPARE(raised, error);
    // A failed Remove leaves both traces.
    QCOMPARE(traces.Count(), int16_t(2));
}

void tst_clsWordTraces::removeAll()
{
    clsWordTraces traces;
    fill(traces, false);
    // RemoveAll clears the positions and the keys, so the same words can be keyed again without a
    // duplicate report.
    traces.RemoveAll();
    QCOMPARE(traces.Count(), int16_t(0));
    QVERIFY(!traces.Item(int16_t(1)));
    QVERIFY(!traces.Item("SIN"));
    fill(traces, false);
    QCOMPARE(words(traces), (QStringList{"SIN", "SING"}));
}

QTEST_MAIN(tst_clsWordTraces)
#include "tst_clsWordTraces.moc"
