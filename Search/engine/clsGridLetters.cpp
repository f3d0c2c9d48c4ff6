// Letters: the translations, their letter distributions and the draw of one
// random letter.
#include "MainWindow.h"
#include "Random.h"
#include "clsGrid.h"
#include "modMain.h"

// Each row's name goes into the translation list, and its abbreviation goes into
// BibleAbbreviations at the index that the list item carries as its data.
void clsGrid::InitBibleVersions()
{
    bool ExitFlag = false;
    int16_t Index = 0;
    dao::Recordset Bibles;
    try {
        Bibles = gDatabase.OpenRecordset(QStringLiteral("Bibles"), dao::dbOpenTable);
        Bibles.MoveFirst();
        Bibles.MoveLast();
        BibleAbbreviations = QStringList();
        // This makes slots 0..RecordCount, one more than the rows: three rows give four slots, and
        // 0..2 are filled.
        for (int32_t k = 0; k <= Bibles.RecordCount(); ++k) BibleAbbreviations.append(QString());
        Bibles.MoveFirst();
        while (!Bibles.EOF_()) {
            frmGrid->cboBibleVersion->AddItem(Bibles.Fields("BibleName").Value().toString());
            // NewIndex is where the name landed, which need not equal Index; the item data keeps
            // the link that BiblePrefix follows.
            frmGrid->cboBibleVersion->SetItemData(frmGrid->cboBibleVersion->NewIndex(), Index);
            BibleAbbreviations[Index] = Bibles.Fields("BibleAbbreviation").Value().toString();
            Bibles.MoveNext();
            Index = rt::add16(Index, 1);
        }
        // The list's handler loads the first translation's distribution.
        frmGrid->cboBibleVersion->setListIndex(0);
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("InitBibleVersions"),
                    {{QStringLiteral("ExitFlag"), ExitFlag}, {QStringLiteral("Index"), Index}});
    }
    // It is set before the close, so a report from this step can be told apart from one raised
    // while filling.
    ExitFlag = true;
    try {
        Bibles.Close();
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("InitBibleVersions"),
                    {{QStringLiteral("ExitFlag"), ExitFlag}, {QStringLiteral("Index"), Index}});
    }
}

QString clsGrid::BiblePrefix() const
{
    const forms::ComboBox* list = frmGrid->cboBibleVersion;
    const int data = list->ItemData(list->ListIndex());
    // Data outside the abbreviation list raises a subscript error instead of reading past it.
    if (data < 0 || data >= BibleAbbreviations.size()) rt::raise(rt::errSubscriptOutOfRange);
    return BibleAbbreviations.at(data);
}

void clsGrid::InitGridProperties()
{
    bool ExitFlag = false;
    QString TableName;
    try {
        // An abbreviation of ABC names the table ABC-Histogram; on failure the distribution
        // already held stays.
        TableName = BiblePrefix() + QStringLiteral("-Histogram");
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("InitGridProperties"), {{QStringLiteral("ExitFlag"), ExitFlag}});
        return;
    }
    InitDistribution(TableName);
}

// Rows A to Z, in table order, hold cumulative bounds out of 10000; MaxFrequency keeps the largest
// single share.
void clsGrid::InitDistribution(const QString& TableName)
{
    bool ExitFlag = false;
    int16_t x = 0;
    dao::Recordset Histogram;
    try {
        Histogram = gDatabase.OpenRecordset(TableName, dao::dbOpenTable);
        MaxFrequency = 0;
        Histogram.MoveFirst();
        Distribution[0] = 0;
        for (x = 1; x <= 26; ++x) {
            Distribution[std::size_t(x)] = Histogram.Fields("RandomRange").Value().toInt16();
            // Bounds of 820 then 970 give B a share of 150 / 10000 = 0.015.
            const float share = float(Distribution[std::size_t(x)] - Distribution[std::size_t(x - 1)]) / 10000.0f;
            if (share > MaxFrequency) MaxFrequency = share;
            Histogram.MoveNext();
        }
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("InitDistribution"),
                    {{QStringLiteral("ExitFlag"), ExitFlag}, {QStringLiteral("x"), x}});
    }
    ExitFlag = true;
    try {
        Histogram.Close();
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("InitDistribution"),
                    {{QStringLiteral("ExitFlag"), ExitFlag}, {QStringLiteral("x"), x}});
    }
}

QString clsGrid::RandomLetter(bool ResetQ)
{
    const int r = int(rt::Rnd() * 10000 + 1);
    QString letter;
    for (int i = 1; i <= 26; ++i) {
        // This picks the first letter whose bound reaches r: with A at 820 and B at 970, r = 821
        // gives B; if Z's bound is below r, the letter stays empty.
        if (Distribution[std::size_t(i)] >= r) {
            letter = QChar(64 + i);
            break;
        }
    }
    // ResetQ drops a pending Q, so this call's draw is used.
    if (ResetQ) mLastLetterQ = false;
    // The letter after a Q is always U, wherever it is placed.
    if (mLastLetterQ) {
        mLastLetterQ = false;
        return QStringLiteral("U");
    }
    // Only a drawn Q sets the flag, and the forced U clears it.
    mLastLetterQ = letter == QStringLiteral("Q");
    return letter;
}
