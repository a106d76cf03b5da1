// Which roads of the watch a run plays: in their order, each while the time left allows what it is expected to take,
// or those named, whatever the time.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>

struct Road {
    std::chrono::seconds expected;
    QString name;
    QSize size;
    QString renderer; // as HOKM_RENDERER names it
    QString language;
};

QList<Road> scheduled(const QList<Road>& roads, std::chrono::seconds budget, const QStringList& named = {});
