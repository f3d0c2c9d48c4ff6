#pragma once
// Helpers of the trace and bonus tests.
#include <QList>
#include <QString>
#include <initializer_list>
#include <utility>

#include "clsWordTrace.h"

using Box = std::pair<int16_t, int16_t>;

// A trace of `word` along `boxes`, one box per letter, built with Highlight
// off so that nothing is drawn; without boxes, a word that has no path.
inline clsWordTrace makeTrace(const QString& word, std::initializer_list<Box> boxes = {})
{
    clsWordTrace trace;
    if (boxes.size() == 0) trace.setWord(word);
    int letter = 0;
    for (const auto& [x, y] : boxes) trace.AddCharacter(word.mid(letter++, 1), x, y);
    return trace;
}

// The path of a trace as (column, row) pairs.
inline QList<Box> pathOf(const clsWordTrace& trace)
{
    QList<Box> path;
    for (int16_t i = 1; i <= trace.Index(); ++i) path.append({trace.HistogramX(i), trace.HistogramY(i)});
    return path;
}
