/*
 * Maps asset names to paths below one process-wide folder and loads what is there. readJson builds
 * on read and read on resolve, so the name check applies to each of them. setFolder has to run
 * first, since resolve joins names to the stored folder.
 */
#include "core/data/assets.h"

#include "core/process_wide.h"

#include <QDir>

namespace Assets {
namespace {

struct State {
    QString folder;
};

bool staysInside(const QString& name)
{
    const bool hasForeignSyntax = name.contains('\\') || name.contains(':') || name.contains(QChar::Null);
    // The name is split so that ".." counts only as a whole segment: "a/../b" is refused, while
    // "a..b.png" passes.
    return !name.isEmpty() && !name.startsWith('/') && !hasForeignSyntax && !name.split('/').contains("..");
}

} // namespace

void setFolder(const QString& folder)
{
    processWide<State>().folder = QDir(folder).absolutePath();
}

std::optional<QString> resolve(const QString& name)
{
    if (!staysInside(name))
        return std::nullopt;
    const QString path = processWide<State>().folder + '/' + name;
    return QFileInfo::exists(path) ? std::optional(path) : std::nullopt;
}

std::optional<QByteArray> read(const QString& name)
{
    const auto path = resolve(name);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

std::optional<Json> readJson(const QString& name)
{
    const auto text = read(name);
    return text ? Json::parse(*text) : std::nullopt;
}

} // namespace Assets
