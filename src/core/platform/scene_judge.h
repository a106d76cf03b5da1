// What the client makes of the scene that the engine's watch walks after every frame. The engine knows only items,
// where they lie and whether they are drawn; which of them stand for what the client shows, and whether what is drawn
// agrees with what the client holds, is the client's to say. Registered only by a client that can judge itself.
#pragma once

#include "core/platform/platform.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <chrono>

class QObject;

class SceneJudge : public PlatformService {
public:
    static constexpr auto channel = "hokm/scene-judge";

    enum class Claim {
        none,
        // Handed to `judge` with what was seen of it.
        mark,
        // As a mark; besides, its pictures must be painted as soon as it is meant to be seen, and it is a fault to lay
        // it out at no size.
        piece,
    };

    // One claimed item as the frame showed it, in the order in which the frame drew them, the last on top.
    struct Sighting {
        const QObject* item = nullptr;
        Claim claim = Claim::none;
        // In the window, as laid out, whether in sight or not.
        QRectF area;
        // Visible, at an opacity above nothing, at least partly inside the window and its clips.
        bool inSight = false;
        // Wholly inside the window and its clips.
        bool wholly = false;
        // Every picture of it that is meant to be seen has been painted.
        bool painted = true;
        // Wholly under a piece drawn after it.
        bool covered = false;

        bool drawn() const { return inSight && painted && !covered; }
    };

    // A text drawn for a player to read, at an opacity of a half or more, and a claimed item drawn after it whose
    // paint lies over part of its glyphs. What a claimed item draws over its own texts is its look, not a cover.
    struct Cover {
        const QObject* text = nullptr;
        const QObject* over = nullptr;
        // Where the two meet, in the window.
        QRectF where;
    };

    struct Fault {
        const QObject* item = nullptr;
        // One word, for whoever counts faults by their kind.
        QString kind;
        QString detail;
    };

    // Asked of every visible item on every frame, so it must be quick.
    virtual Claim claim(const QObject& item) = 0;
    // What a named item that has no text of its own shows, in words, for the record of the scene; empty for nothing.
    virtual QString wordsFor(const QObject& item) = 0;
    // After every frame, with every claimed item that the frame had and every text that one of them covered. A fault
    // that lasts is said once. `now` is the program's time: the wall clock less what the machine kept it queued for a
    // processor, so that a limit timed by it judges the program, not the machine.
    virtual QList<Fault> judge(std::chrono::microseconds now, const QList<Sighting>& sightings,
                               const QList<Cover>& covers) = 0;
};
