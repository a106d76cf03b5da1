// The form on which a VIP player sets the terms of an exclusive table. Its panel is made anew for each player count,
// so another count starts from the defaults again.
#pragma once

#include "features/private_tables/exclusive/exclusive_game_view_model.h"
#include "features/private_tables/forms/form_number.h"

#include <QPointer>
#include <QVariantList>

// Holds the terms of the table and offers them to QML as properties. The two typed numbers live in
// FormNumber and change through change(), while the other terms go straight through update(). QML
// sets the host and the player count, and pickTable() and create() then start the coroutines that
// talk to the navigator and the host.
class ExclusiveCreatePanelViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExclusiveHostViewModel* host READ host WRITE open NOTIFY opened REQUIRED)
    Q_PROPERTY(int playerCount READ playerCount WRITE setPlayerCount NOTIFY changed REQUIRED)
    Q_PROPERTY(QString tableAsset READ tableAsset NOTIFY changed)
    Q_PROPERTY(int entryCoins READ entryCoins NOTIFY changed)
    Q_PROPERTY(int entryCoinsMinimum READ entryCoinsMinimum CONSTANT)
    Q_PROPERTY(int entryCoinsMaximum READ entryCoinsMaximum CONSTANT)
    Q_PROPERTY(int entryCoinsStep READ entryCoinsStep CONSTANT)
    Q_PROPERTY(QString entryCoinsText READ entryCoinsText NOTIFY changed)
    Q_PROPERTY(QString prizeText READ prizeText NOTIFY changed)
    Q_PROPERTY(QString coinRangeText READ coinRangeText NOTIFY changed)
    Q_PROPERTY(int minLevel READ minLevel NOTIFY changed)
    Q_PROPERTY(int minLevelMinimum READ minLevelMinimum CONSTANT)
    Q_PROPERTY(int minLevelMaximum READ minLevelMaximum CONSTANT)
    Q_PROPERTY(QString minLevelText READ minLevelText NOTIFY changed)
    Q_PROPERTY(QString levelRangeText READ levelRangeText NOTIFY changed)
    Q_PROPERTY(int handCount READ handCount NOTIFY changed)
    Q_PROPERTY(bool isPrivate READ isPrivate NOTIFY changed)
    Q_PROPERTY(bool allowsHitting READ allowsHitting NOTIFY changed)
    Q_PROPERTY(bool creating READ creating NOTIFY changed)

public:
    // These bounds feed the FormNumber limits, the properties for the input control and the range
    // texts alike, so a change here reaches all three.
    static constexpr int lowestEntry = 1000;
    static constexpr int highestEntry = 1'500'000;
    static constexpr int entryStep = 1000;
    static constexpr int lowestLevel = 1;
    static constexpr int highestLevel = 500;

    ExclusiveHostViewModel* host() const { return m_host; }
    // The write side of the host property. It signals opened() rather than changed().
    void open(ExclusiveHostViewModel* host);
    int playerCount() const { return m_playerCount; }
    void setPlayerCount(int count) { update(m_playerCount, count); }

    QString tableAsset() const { return m_style.tableAsset(); }
    // The cast loses nothing within the bounds, as 1,500,000 is far below the limit of a 32-bit
    // int.
    int entryCoins() const { return static_cast<int>(m_entryCoins.value); }
    int entryCoinsMinimum() const { return lowestEntry; }
    int entryCoinsMaximum() const { return highestEntry; }
    int entryCoinsStep() const { return entryStep; }
    int minLevelMinimum() const { return lowestLevel; }
    int minLevelMaximum() const { return highestLevel; }
    // The text that FormNumber keeps beside its value, not a fresh rendering of entryCoins().
    QString entryCoinsText() const { return m_entryCoins.text; }
    QString prizeText() const;
    QString coinRangeText() const;
    int minLevel() const { return static_cast<int>(m_minLevel.value); }
    QString minLevelText() const { return m_minLevel.text; }
    QString levelRangeText() const;
    int handCount() const { return m_handCount; }
    bool isPrivate() const { return m_isPrivate; }
    bool allowsHitting() const { return m_allowsHitting; }
    bool creating() const { return m_creating; }

    // The eight number calls share one route: each names a FormNumber operation by member pointer,
    // and change() applies it.
    Q_INVOKABLE void editEntryCoins(const QString& text) { change(m_entryCoins, &FormNumber::edit, text); }
    Q_INVOKABLE void commitEntryCoins() { change(m_entryCoins, &FormNumber::commit); }
    Q_INVOKABLE void decrementEntryCoins() { change(m_entryCoins, &FormNumber::decrement); }
    Q_INVOKABLE void incrementEntryCoins() { change(m_entryCoins, &FormNumber::increment); }
    Q_INVOKABLE void editMinLevel(const QString& text) { change(m_minLevel, &FormNumber::edit, text); }
    Q_INVOKABLE void commitMinLevel() { change(m_minLevel, &FormNumber::commit); }
    Q_INVOKABLE void decrementMinLevel() { change(m_minLevel, &FormNumber::decrement); }
    Q_INVOKABLE void incrementMinLevel() { change(m_minLevel, &FormNumber::increment); }
    Q_INVOKABLE void setHandCount(int count) { update(m_handCount, count); }
    Q_INVOKABLE void setPrivate(bool isPrivate) { update(m_isPrivate, isPrivate); }
    Q_INVOKABLE void setAllowsHitting(bool allows) { update(m_allowsHitting, allows); }
    Q_INVOKABLE void pickTable();
    // Does nothing without a host, without an active subscription or while a draft is being sent.
    // It returns no result, so QML follows the creating property instead.
    Q_INVOKABLE void create();

    ExclusiveTableDraft draft() const;

Q_SIGNALS:
    // Emitted when a host has been accepted, after m_host is set, so a binding that reads host
    // again finds the new one.
    void opened();

private:
    // Change is a pointer to a FormNumber member function, and the arguments are whatever that
    // function takes: a text for edit, nothing for commit, decrement and increment.
    template <class Change, class... Arguments>
    void change(FormNumber& number, Change change, const Arguments&... arguments)
    {
        // The operation runs on a copy. Applied to number itself, it would leave update() with two
        // equal values and no trace of the old one.
        auto changed = number;
        (changed.*change)(arguments...);
        update(number, changed);
    }

    // pickTable() and create() start these two without awaiting them, so the calls from QML do not
    // wait for the dialog or the host.
    Task<> openTablePicker();
    Task<> send(ExclusiveTableDraft draft);

    // Turns null by itself when the host is destroyed, which is why create() tests it again before
    // sending.
    QPointer<ExclusiveHostViewModel> m_host;
    // Stands only until QML writes the required playerCount.
    int m_playerCount = 4;
    // Starting from the free table gives tableAsset() a picture before anything has been picked.
    PeriodGameTableStyle m_style = PeriodGameTablesData::byId(PeriodGameTableId::free);
    FormNumber m_entryCoins{.minimum = lowestEntry, .maximum = highestEntry, .step = entryStep};
    // No step is named here, so increment and decrement use FormNumber's default.
    FormNumber m_minLevel{.minimum = lowestLevel, .maximum = highestLevel};
    int m_handCount = 5;
    bool m_isPrivate = false;
    bool m_allowsHitting = true;
    // True from the start of send() until the host has finished. It both blocks create() and
    // drives the creating property.
    bool m_creating = false;
};
