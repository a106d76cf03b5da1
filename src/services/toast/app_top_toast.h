// The message card at the top of the window: one passing toast and one lasting banner at a time.
#pragma once

#include "core/async/clock.h"
#include "core/async/observable.h"

// What kind of message it is; the look is otherwise the same.
enum class ToastIcon {
    success,
    failure,
    offline,
    maintenance,
    info,
    locked,
    otherGame,
    alreadyActive,
    refused,
    coins,
    players,
    playersMissing,
    notFound,
    waiting,
    sent,
    writeMessage,
    enterName,
    gift,
    reward,
    flag,
    memberRemoved,
    deleted,
    left,
    videoUnfinished,
    noVideo,
};

struct ToastOptions {
    ToastIcon icon = ToastIcon::success;
    Milliseconds duration = 5s;
    bool allowDuringPlay = false;

    bool operator==(const ToastOptions&) const = default;
};

struct Toast {
    // Tells a toast from an earlier one with the same message.
    int generation = 0;
    QString message;
    ToastOptions options;

    bool operator==(const Toast&) const = default;
};

struct PersistentBanner {
    ToastIcon icon = ToastIcon::maintenance;
    QString message;
    std::optional<QDateTime> countdownTarget;

    bool operator==(const PersistentBanner&) const = default;
};

namespace AppTopToast {

// Replaces the toast that is shown. During play the message is dropped unless the options allow it.
void show(const QString& message, ToastOptions options = {});
void dismiss();
const Observable<std::optional<Toast>>& current();

void showPersistent(PersistentBanner banner);
void dismissPersistent();
const Observable<std::optional<PersistentBanner>>& persistent();

// "04:07", or "1:04:07" from an hour up.
QString formatCountdown(Milliseconds remaining);

} // namespace AppTopToast
