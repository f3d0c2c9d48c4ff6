#pragma once
// Identities of classes, interfaces and type libraries: 128-bit GUIDs written
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". A Guid is a plain literal type, so
// identities are compile-time constants (com::guid("{...}") refuses a
// malformed text at compile time) and can be template arguments.
#include <QString>
#include <QtGlobal>

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "components_export.h"

namespace com {

struct Guid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    std::array<uint8_t, 8> data4{};

    constexpr auto operator<=>(const Guid&) const = default;
    constexpr bool isNull() const { return *this == Guid{}; }

    // Upper-case hexadecimal in braces.
    COMPONENTS_EXPORT QString toString() const;
    // Accepts the text with or without braces, in either letter case.
    COMPONENTS_EXPORT static std::optional<Guid> fromString(const QString& text);
};

// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (braces optional).
constexpr std::optional<Guid> parseGuid(std::string_view text)
{
    if (text.size() == 38) {
        if (text.front() != '{' || text.back() != '}') return std::nullopt;
        text = text.substr(1, 36);
    }
    if (text.size() != 36) return std::nullopt;
    uint8_t bytes[16] = {};
    int n = 0;
    int high = -1; // the first digit of a byte
    for (std::size_t i = 0; i < 36; ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return std::nullopt;
            continue;
        }
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        if (high < 0) high = digit;
        else {
            bytes[n++] = static_cast<uint8_t>(high * 16 + digit);
            high = -1;
        }
    }
    Guid g;
    g.data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    g.data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
    g.data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i) g.data4[static_cast<std::size_t>(i)] = bytes[8 + i];
    return g;
}

// An identity constant; a malformed text does not compile.
consteval Guid guid(std::string_view text)
{
    const std::optional<Guid> g = parseGuid(text);
    if (!g) throw "malformed GUID text";
    return *g;
}

COMPONENTS_EXPORT size_t qHash(const Guid& g, size_t seed = 0) noexcept;

} // namespace com

template <>
struct std::hash<com::Guid> {
    std::size_t operator()(const com::Guid& g) const noexcept { return com::qHash(g); }
};
