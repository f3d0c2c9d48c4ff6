#pragma once
// An ordered collection of copies of word traces, positions 1..Count in the
// order of addition, each optionally stored under a key (its word) compared
// without regard to case.
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Variant.h"
#include "clsWordTrace.h"

class clsWordTraces {
public:
    // Adds beyond this many are dropped without a word.
    static constexpr int MaxCount = 10001;

    int16_t Count() const { return int16_t(mItems.size()); }
    // A number selects by position, a text by key; failing that, the first
    // trace whose word equals the text of Index without regard to case.
    // Nothing (nullptr) when no trace matches; never raises for a missing item.
    clsWordTrace* Item(const rt::Variant& Index) const;
    // Stores a copy of TracedWord, under its word unless DoNotSaveKey. A key
    // already present is reported and the copy is not added.
    void Add(const clsWordTrace& TracedWord, bool DoNotSaveKey);
    // By position (9 when there is none) or by key (5 when there is none).
    void Remove(const rt::Variant& Index);
    void RemoveAll();

private:
    struct Entry {
        std::optional<QString> key; // in capitals
        std::unique_ptr<clsWordTrace> trace;
    };

    static QString keyOf(const QString& key) { return key.toUpper(); }
    // The trace at a position or under a key; raises as Remove does.
    clsWordTrace* select(const rt::Variant& Index) const;

    std::vector<Entry> mItems;
    QHash<QString, clsWordTrace*> mKeys;
};
