/*
 * Splits a text into lines whose measured width stays within MaxTextLength, using the caller's
 * object to measure. Extract fills Lines from index 1, and Count and Line read them afterwards, so
 * Extract must run first. Each Extract call replaces the lines of the one before. Widths come only
 * from TextWidth, so the units are whatever that object uses.
 */
#include "clsParagraph.h"

#include "Binding.h"
#include "Checked.h"
#include "Text.h"
#include "modMain.h"

namespace Utilities {

namespace {

[[maybe_unused]] const bool registered =
    registerClass(com::classEntry<clsParagraph>(CLSID_clsParagraph, QStringLiteral("Utilities.clsParagraph")),
                  {{IID_clsParagraph, QStringLiteral("_clsParagraph")}});

constexpr int16_t kVersion = 100;
constexpr int32_t kErrExtract = 30110;

} // namespace

Status clsParagraph::get_VersionInt(int16_t* result)
{
    *result = kVersion;
    return com::S_OK;
}

Status clsParagraph::get_VersionStr(QString* result)
{
    *result = versionText(kVersion);
    return com::S_OK;
}

// The empty element 0 is not counted.
Status clsParagraph::get_Count(int16_t* result)
{
    // The upper bound counts in 16 bits: 32768 lines are an overflow.
    return com::guard([&] { *result = rt::narrow16(Lines.size() - 1); });
}

Status clsParagraph::Extract(QString InputText, int16_t* MaxTextLength, QObject* Width)
{
    return com::guard([&] {
        int16_t x = 0; // position of the last character read, counted in 16 bits
        QString Word;
        QString Line;
        bool WordFound = false;
        try {
            // Restarting with only the placeholder drops the lines of an earlier call.
            Lines = QStringList{QString()};
            const qsizetype length = InputText.size();
            const auto fits = [&](const QString& text) { return callDouble(Width, "TextWidth", text) <= *MaxTextLength; };
            while (x < length) {
                Word.clear();
                WordFound = false;
                bool lineBreak = false;
                // A word runs to its first blank and takes the blanks after it, or ends at a line break.
                while (x < length && !WordFound) {
                    x = rt::add16(x, 1);
                    const QChar c = InputText.at(x - 1);
                    // A CR takes a following LF with it, while a lone LF is kept inside the word.
                    if (c == u'\r') {
                        if (x < length && InputText.at(x) == u'\n') x = rt::add16(x, 1);
                        WordFound = true;
                        lineBreak = true;
                    } else {
                        Word += c;
                        if (c == u' ') {
                            WordFound = true;
                            while (x < length && InputText.at(x) == u' ') {
                                x = rt::add16(x, 1);
                                Word += u' ';
                            }
                        }
                    }
                }
                // Suppose widths count characters and the limit is 13. Line "one two " and Word
                // "three " give "one two three " (14), which is too wide. Trimmed, "one two three"
                // (13) fits, so that line closes. With a limit of 10 neither fits: "one two" is
                // stored and "three " starts the next line.
                if (fits(Line + Word)) {
                    Line += Word;
                } else if (fits(Line + rt::trimBlanks(Word))) {
                    // Its trailing blanks do not count: the word still ends this line.
                    AddLine(Line + Word);
                    Line.clear();
                } else {
                    AddLine(Line);
                    Line = Word;
                }
                // A line break ends the line after the word before it has been placed.
                if (lineBreak) {
                    AddLine(Line);
                    Line.clear();
                }
            }
            // The last line is stored even when it is empty, so empty input gives Count 1 and an
            // empty Line(1).
            AddLine(Line);
        } catch (const rt::Error& e) {
            raiseMemberError(e, kErrExtract, QStringLiteral("Paragraph"), QStringLiteral("Extract"),
                             versionText(kVersion), QStringLiteral("Extract Error"),
                             {{QStringLiteral("InputText"), InputText},
                              {QStringLiteral("MaxTextLength"), *MaxTextLength},
                              {QStringLiteral("WordFound"), WordFound},
                              {QStringLiteral("Line"), Line},
                              {QStringLiteral("Word"), Word},
                              {QStringLiteral("x"), x}});
        }
    });
}

// Index 0 gives the empty placeholder, and any index outside Lines gives empty text instead of
// failing.
Status clsParagraph::get_Line(int16_t Index, QString* result)
{
    *result = Index >= 0 && Index < Lines.size() ? Lines.at(Index) : QString();
    return com::S_OK;
}

void clsParagraph::AddLine(const QString& text) { Lines.append(rt::trimBlanks(text)); }

} // namespace Utilities
