// The flags that a union can choose from. Its flag id and its logo id both name one.
#pragma once

#include <QString>

#include <optional>
#include <vector>

struct UnionFlagOption {
    QString id;
    QString assetPath;

    bool operator==(const UnionFlagOption&) const = default;
};

namespace UnionFlagCatalog {

const std::vector<UnionFlagOption>& flags();
const UnionFlagOption& defaultFlag();
const UnionFlagOption& randomFlag();
std::optional<UnionFlagOption> byId(const QString& id);
// The default flag for an id that names none.
UnionFlagOption resolve(const QString& id);

} // namespace UnionFlagCatalog
