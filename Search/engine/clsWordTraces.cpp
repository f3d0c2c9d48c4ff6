// The collection of word traces: the items in order of addition, and beside
// them the keyed ones by their key in capitals.
#include "clsWordTraces.h"

#include <algorithm>

#include "modMain.h"

namespace {

// The collection's own error for a key that is already in use.
constexpr int32_t errKeyInUse = 457;

} // namespace

clsWordTrace* clsWordTraces::select(const rt::Variant& Index) const
{
    using Type = rt::Variant::Type;
    switch (Index.type()) {
    case Type::String: {
        clsWordTrace* trace = mKeys.value(keyOf(Index.toString()));
        if (!trace) rt::raise(rt::errInvalidCall);
        return trace;
    }
    case Type::Boolean:
    case Type::Integer:
    case Type::Long:
    case Type::Double: {
        const int32_t position = Index.toInt32();
        if (position < 1 || position > int32_t(mItems.size())) rt::raise(rt::errSubscriptOutOfRange);
        return mItems[std::size_t(position - 1)].trace.get();
    }
    default: rt::raise(rt::errInvalidCall);
    }
}

clsWordTrace* clsWordTraces::Item(const rt::Variant& Index) const
{
    try {
        return select(Index);
    } catch (const rt::Error&) {
        // Not a position or a key: the unkeyed items are found by their word.
    }
    const QString word = Index.toString().toUpper();
    for (const Entry& entry : mItems)
        if (entry.trace->Word().toUpper() == word) return entry.trace.get();
    return nullptr;
}

void clsWordTraces::Add(const clsWordTrace& TracedWord, bool DoNotSaveKey)
{
    try {
        if (mItems.size() >= std::size_t(MaxCount)) return;
        auto copy = std::make_unique<clsWordTrace>();
        TracedWord.Copy(*copy);
        std::optional<QString> key;
        if (!DoNotSaveKey) {
            key = keyOf(TracedWord.Word());
            if (mKeys.contains(*key))
                rt::raise(errKeyInUse, QString(),
                          QStringLiteral("This key is already associated with an element of this collection"));
            mKeys.insert(*key, copy.get());
        }
        mItems.push_back({key, std::move(copy)});
    } catch (const rt::Error& e) {
        // The traces keep no support object: one is made for the report.
        com::Ptr<Utilities::_clsSupport> support;
        ReportError(support, e, QStringLiteral("clsWordTraces"), QStringLiteral("Add"), ProgramVersionStr());
    }
}

void clsWordTraces::Remove(const rt::Variant& Index)
{
    const clsWordTrace* trace = select(Index);
    const auto at = std::find_if(mItems.begin(), mItems.end(),
                                 [trace](const Entry& entry) { return entry.trace.get() == trace; });
    if (at->key) mKeys.remove(*at->key);
    mItems.erase(at);
}

void clsWordTraces::RemoveAll()
{
    mKeys.clear();
    mItems.clear();
}
