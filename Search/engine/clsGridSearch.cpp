// Word-search build. For now only the estimate of a search's work, which
// the difficulty is derived from.
#include "clsGrid.h"

namespace {

// 100 times the cap still fits a signed 32-bit number (the verse placement's budget).
constexpr int32_t kTreeSizeCap = 21474836;

} // namespace

int32_t clsGrid::SearchTreeSize(int16_t length, bool StartFlag, bool FourDirections) const
{
    int32_t b = 4;
    if (!FourDirections) {
        b = 0;
        for (int n = 1; n <= 8; ++n)
            if (SearchDirections[std::size_t(n)]) ++b;
    }
    int64_t c = StartFlag ? b + 2 : 1;
    for (int i = 1; i <= length - 1; ++i) {
        if (c >= kTreeSizeCap) break;
        c = c * b + 1;
    }
    return int32_t(std::min<int64_t>(c, kTreeSizeCap));
}
