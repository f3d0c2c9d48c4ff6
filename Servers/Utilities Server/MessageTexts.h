#pragma once
// The text blocks of the two built-in messages, kept as resources.
#include <QString>

namespace Utilities {

// The block's text: its paragraphs joined by CR LF CR LF, the lines within a
// paragraph by CR LF, closed by one CR LF, so that once wrapped every
// paragraph and the block itself end with an empty line. Raises 53 for a
// block that does not exist.
QString messageText(const QString& block);

} // namespace Utilities
