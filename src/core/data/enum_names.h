// The names by which an enumeration is written on the wire and in storage.
#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

// Lists the names in the order of the values, which count up from zero:
//     constexpr auto suitNames = enumNames<Suit>("clubs", "diamonds", "hearts", "spades");
template <class Enum, std::size_t Count>
struct EnumNames {
    std::array<const char*, Count> names;

    QString nameOf(Enum value) const { return names.at(static_cast<std::size_t>(value)); }

    std::optional<Enum> parse(QStringView name) const
    {
        const auto found = std::ranges::find_if(names, [&](const char* own) { return name == QLatin1String(own); });
        return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
    }
};

template <class Enum, class... Names>
constexpr EnumNames<Enum, sizeof...(Names)> enumNames(Names... names)
{
    return {{names...}};
}
