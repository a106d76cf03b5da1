// The two pickers of the table chat. Each answers with the id of what was picked.
#pragma once

#include "core/async/task.h"
#include "widgets/model/screen_view_model.h"

// The kind of chat that costs coins: whether the player may use it, and how to buy it for this match.
struct ChatLock {
    bool canUse = false;
    std::function<Task<bool>()> onUnlock;
};

class ChatPickerViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    // What is on show has to be unlocked first.
    Q_PROPERTY(bool locked READ isLocked NOTIFY changed)
    Q_PROPERTY(bool unlocking READ isUnlocking NOTIFY changed)

public:
    using Result = QString;

    virtual bool isLocked() const { return !m_lock.canUse; }
    bool isUnlocking() const { return m_unlocking; }

    Q_INVOKABLE void pick(const QString& id) { finish(id); }
    Q_INVOKABLE void unlock() { buy(); }
    Q_INVOKABLE void showVip();

protected:
    ChatPickerViewModel(QString view, ChatLock lock);

    bool canUsePaidChat() const { return m_lock.canUse; }

private:
    Task<> buy();

    ChatLock m_lock;
    bool m_unlocking = false;
};

class HokmEmojiPickerViewModel : public ChatPickerViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    // Each has `id` and `asset`.
    Q_PROPERTY(QVariantList emojis READ emojis CONSTANT)

public:
    explicit HokmEmojiPickerViewModel(ChatLock lock);

    static QVariantList emojis();
};

class HokmQuickMessagePickerViewModel : public ChatPickerViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(Tab tab READ tab NOTIFY changed)
    // Each has `id` and `text`.
    Q_PROPERTY(QVariantList messages READ messages NOTIFY changed)

public:
    enum Tab { Recent, General, Taunt, Friendly, Talvins };
    Q_ENUM(Tab)

    HokmQuickMessagePickerViewModel(ChatLock lock, QStringList recentIds);

    Tab tab() const { return m_tab; }
    QVariantList messages() const;
    bool isLocked() const override { return m_tab > General && !canUsePaidChat(); }

    Q_INVOKABLE void selectTab(Tab tab) { update(m_tab, tab); }

private:
    const QStringList m_recentIds;
    Tab m_tab = General;
};
