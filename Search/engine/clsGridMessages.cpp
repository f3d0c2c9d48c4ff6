// The message bar and the messages spelled into the letter boxes.
#include <QDateTime>

#include "Events.h"
#include "MainWindow.h"
#include "Random.h"
#include "Text.h"
#include "clsGrid.h"
#include "modMain.h"

namespace {

// Ends the verse text of a message; the reference follows on a row of its own.
const QString kSkipMarker = QStringLiteral(" zzSkipzz ");

// The in-grid messages 1..15: the greeting, the two build texts, and short
// verses shown while a verse is placed. No token is longer than ten
// characters and none needs more than ten rows.
const char* const kMessages[15] = {
    "May this game bring praise and glory to God!",
    "The game grid is now being searched for valid words",
    "A Scripture verse is now being randomly inserted into the game grid",
    "\"I am the way, the truth, and the life.\" zzSkipzz John 14:6",
    "No one comes to the Father except through Me [Jesus]. zzSkipzz John 14:6",
    "I praise You, for I am fearfully and wonder- fully made. Psalm 139:14",
    "I will praise You, O LORD, with all my heart; zzSkipzz Psalm 9:1",
    "All Scripture is God- breathed zzSkipzz 2 Tim 3:16",
    "If we claim to be without sin, we deceive ourselves. 1 John 1:8",
    "For the wages of sin is death zzSkipzz Rom 6:23",
    "...but the gift of God is eternal life in Christ Jesus our Lord. zzSkipzz Rom 6:23",
    "If you confess Jesus as Lord ... you will be saved. Rom 10:9",
    "He who believes in the Son [Jesus] has eternal life... zzSkipzz John 3:36",
    "...whoever rejects the Son will not see life, and God's wrath remains on him. John 3:36",
    "Your word I have hid in my heart, that I might not sin against You. Psalm 119:11",
};

int32_t secondsNow()
{
    int32_t seconds = 0;
    com::check(gTime->TimeToSeconds(QDateTime::currentDateTime(), &seconds));
    return seconds;
}

} // namespace

void clsGrid::Message(const QString& Display, int16_t TimeLength)
{
    int32_t Width = 0;
    forms::SSPanel* bar = frmGrid->pnlMessage;
    const auto step = [&](auto&& action) {
        try {
            action();
        } catch (const rt::Error& e) {
            ReportError(e, QStringLiteral("Message"),
                        {{QStringLiteral("Width"), Width}, {QStringLiteral("Display"), Display},
                         {QStringLiteral("Timelength"), TimeLength}});
        }
    };
    // Centred on the 145th pixel of the board picture that holds the bar.
    step([&] { Width = int32_t(rt::roundHalfEven(frmGrid->window().TextWidth(Display) + 14)); });
    step([&] { bar->setLeft(145 - Width / 2); });
    step([&] { bar->setWidth(Width); });
    step([&] { MessageTimeLeft = TimeLength; });
    step([&] { bar->setCaption(Display); });
    step([&] { bar->setVisible(true); });
}

void clsGrid::MessageCountDown()
{
    if (MessageTimeLeft == 0) return;
    MessageTimeLeft = rt::sub16(MessageTimeLeft, 1);
    if (MessageTimeLeft == 0) frmGrid->pnlMessage->setVisible(false);
}

void clsGrid::MessageOff()
{
    frmGrid->pnlMessage->setVisible(false);
    MessageTimeLeft = 0;
}

void clsGrid::InitLoadGridMessages()
{
    for (int16_t n = 1; n <= 15; ++n) {
        StoreLoadGridMessage(QString::fromUtf8(kMessages[n - 1]), n);
        if (n == 14) {
            // The apostrophe word leaves cell 10 empty, which would end the
            // message there: join cells 9 to 11 on one row, and give the
            // verse's last word a row of its own above the reference.
            MessageCell(14, 9) = rt::trimBlanks(MessageCell(14, 9));
            MessageCell(14, 10) = QStringLiteral(" ");
            MessageCell(14, 15) = QStringLiteral("  him.  ");
        }
    }
}

void clsGrid::StoreLoadGridMessage(const QString& Text, int16_t Index)
{
    try {
        MemorizeGetVerseWords(Text);
        for (int i = 1; i <= 20; ++i)
            MessageCell(Index, i) = i < ScriptureWordsPunct.size() ? ScriptureWordsPunct.at(i) : QString();
    } catch (const rt::Error&) {
        // The cells not stored yet keep what they held.
    }
}

void clsGrid::DisplayLoadGridMessage(int16_t Index, int16_t Alignment, bool BlankFlag, int16_t StepValue,
                                     int16_t LineNumber, BoardArray<QString>& letters, BoardArray<bool>& flags)
{
    QString Line;
    int16_t x = 1;
    int16_t Row = LineNumber;
    try {
        const auto emitRow = [&](const QString& text) {
            // Rows past the board are dropped.
            if (Row <= 10) {
                GridLine(Row, Alignment, BlankFlag, text, letters, flags);
                Row = rt::add16(Row, StepValue);
            }
        };
        const QString marker = rt::trimBlanks(kSkipMarker);
        while (x <= 20 && !MessageCell(Index, x).isEmpty()) {
            const QString cell = MessageCell(Index, x);
            const QString trimmed = rt::trimBlanks(cell);
            if (trimmed.compare(marker, Qt::CaseInsensitive) == 0) {
                if (!Line.isEmpty()) emitRow(Line);
                Line.clear();
                emitRow(QStringLiteral(" "));
                ++x;
            } else if (Line.size() + trimmed.size() <= 10) {
                Line += cell;
                ++x;
            } else if (!Line.isEmpty()) {
                emitRow(Line);
                Line.clear();
            } else {
                // A cell that fits no row is never shown.
                ++x;
            }
        }
        if (!Line.isEmpty()) emitRow(Line);
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("DisplayLoadGridMessage"),
                    {{QStringLiteral("Index"), Index}, {QStringLiteral("Line"), Line}, {QStringLiteral("x"), x},
                     {QStringLiteral("LineNumber"), LineNumber}});
    }
}

void clsGrid::ShowLoadGridMessage(int16_t Index, int16_t Alignment, bool BlankFlag, int16_t StepValue,
                                  int16_t LineNumber)
{
    DisplayLoadGridMessage(Index, Alignment, BlankFlag, StepValue, LineNumber, Letters, BoxVisible);
    Mirror();
    rt::DoEvents();
}

void clsGrid::DissolveBoxes(bool OnOff, const BoardArray<QString>& Source)
{
    std::array<bool, 101> state{};
    int count = 0;
    for (int16_t a = 1; a <= 100; ++a) {
        forms::SSCommand* box = frmGrid->cmdBox(a);
        state[std::size_t(a)] = box->Visible();
        if (state[std::size_t(a)] != OnOff) ++count;
        if (OnOff) box->setVisible(true);
    }
    while (count > 0) {
        const auto b = int16_t(rt::Rnd() * 10 * 10 + 1);
        int16_t x = 0, y = 0;
        GridCoord(b, x, y);
        if (state[std::size_t(b)] != OnOff) {
            forms::SSCommand* box = frmGrid->cmdBox(b);
            if (OnOff) {
                box->setPicture(QPixmap());
                box->setCaption(Source(x, y));
            } else {
                box->setVisible(false);
            }
            state[std::size_t(b)] = OnOff;
            box->Refresh();
            --count;
        }
        rt::DoEvents();
    }
}

void clsGrid::DissolveLoadGridMessage(int16_t Alignment, std::optional<int16_t> Index)
{
    BoardArray<QString> letters;
    BoardArray<bool> flags;
    // A verse message, 4..15, when none is named.
    const int16_t message = Index ? *Index : int16_t(rt::Rnd() * (15 - 3) + 4);
    DisplayLoadGridMessage(message, Alignment, true, 1, 1, letters, flags);
    DissolveBoxes(false, letters);
    DissolveBoxes(true, letters);
}

void clsGrid::TimedLoadGridMessage()
{
    if (secondsNow() - LastLoadGridMessageTime < 16) return;
    DissolveLoadGridMessage(1);
    // Counted from the end of the dissolve.
    LastLoadGridMessageTime = secondsNow();
}
