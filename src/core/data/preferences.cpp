/*
 * Holds the preferences as one JSON object in memory and mirrors it to a file. Reads are answered
 * from memory; changes go through replaceValues, which schedules a single save. open must come
 * first, as it sets the path that save writes to.
 */
#include "core/data/preferences.h"

#include "core/async/timer.h"
#include "core/logging/app_logger.h"
#include "core/process_wide.h"

#include <QDir>
#include <QSaveFile>

namespace Preferences {
namespace {

const LogContext logContext{.component = "MAIN"};

struct State {
    QString path;
    QJsonObject values;
    Timer pendingSave;
};

State& state()
{
    return processWide<State>();
}

void save()
{
    QSaveFile file(state().path);
    // Permissions are narrowed before any content is written. A failing step skips the rest, and
    // without commit the previous file stays in place.
    const bool saved = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        && file.write(encodeJson(state().values)) >= 0 && file.commit();
    if (!saved)
        AppLogger::error("preferences could not be saved", logContext, file.errorString());
}

void replaceValues(QJsonObject values)
{
    if (values == state().values)
        return;
    state().values = std::move(values);
    // save reads the values when it runs, so changes made while the timer is active need no second
    // start.
    if (!state().pendingSave.isActive())
        state().pendingSave.start(0ms, save);
}

void setAside(QFile& file)
{
    const auto name = QString("%1.damaged-%2").arg(file.fileName()).arg(Clock::now().toMSecsSinceEpoch());
    file.rename(name);
    AppLogger::warn("damaged preferences were set aside as " + name, logContext);
}

} // namespace

void open(const QString& folder)
{
    // A pending save belongs to the old folder and must run before the path changes.
    flush();
    QDir().mkpath(folder);
    state().path = QDir(folder).filePath("preferences.json");
    state().values = {};

    QFile file(state().path);
    if (!file.exists())
        return;
    // A file that cannot be opened takes the same branch as malformed JSON or a top level that is
    // not an object.
    const auto stored = file.open(QIODevice::ReadOnly) ? Json::parse(file.readAll()) : std::nullopt;
    if (stored && stored->isObject())
        state().values = stored->required<QJsonObject>();
    else
        setAside(file);
}

Json read(const QString& name)
{
    return Json(state().values)[name];
}

void write(const QString& name, const QJsonValue& value)
{
    auto values = state().values;
    values.insert(name, value);
    replaceValues(std::move(values));
}

void remove(const QString& name)
{
    // Inserting Undefined into a QJsonObject removes the key.
    write(name, QJsonValue::Undefined);
}

QStringList keys()
{
    return state().values.keys();
}

void clearExcept(const QStringList& kept)
{
    QJsonObject values;
    // A name that is not stored reads as Undefined, so inserting it adds nothing.
    for (const auto& name : kept)
        values.insert(name, read(name).raw());
    replaceValues(std::move(values));
}

void flush()
{
    if (!state().pendingSave.isActive())
        return;
    state().pendingSave.stop();
    save();
}

} // namespace Preferences
