// What a profile page shows of a player, in the same form for the player's own profile and for another's.
#pragma once

#include "services/profile/social_repository.h"
#include "widgets/model/list_model.h"
#include "widgets/model/view_model.h"

struct ProfileStatRow {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    QString label;
    QString value;
    QString icon;

    bool operator==(const ProfileStatRow&) const = default;
};

struct ProfileLevelRow {
    Q_GADGET
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString games MEMBER games)
    Q_PROPERTY(QString wins MEMBER wins)
    Q_PROPERTY(QString losses MEMBER losses)

public:
    QString level;
    QString games;
    QString wins;
    QString losses;

    bool operator==(const ProfileLevelRow&) const = default;
};

// Bound by the profile card and its statistics.
class ProfileFigures : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a profile page")
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString avatar READ avatar NOTIFY changed)
    Q_PROPERTY(bool vip READ vip NOTIFY changed)
    Q_PROPERTY(int level READ level NOTIFY changed)
    // Empty while not known, so that no placeholder passes for a real id.
    Q_PROPERTY(QString publicId READ publicId NOTIFY changed)
    Q_PROPERTY(QString uniqueId READ uniqueId NOTIFY changed)
    Q_PROPERTY(QString cups READ cups NOTIFY changed)
    // Empty for a player in no union.
    Q_PROPERTY(QString unionName READ unionName NOTIFY changed)
    Q_PROPERTY(QString unionLogo READ unionLogo NOTIFY changed)
    Q_PROPERTY(QString unionFlag READ unionFlag NOTIFY changed)
    // False until the statistics come from the server.
    Q_PROPERTY(bool statsKnown READ statsKnown NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* totals READ totals CONSTANT)
    Q_PROPERTY(QAbstractItemModel* levels READ levels CONSTANT)

public:
    explicit ProfileFigures(QObject* parent);

    void show(PublicProfile profile, bool statsKnown);
    const PublicProfile& profile() const { return m_profile; }

    QString displayName() const;
    QString avatar() const { return m_profile.avatarAsset; }
    bool vip() const { return m_profile.isVip; }
    int level() const { return m_profile.level; }
    QString publicId() const;
    QString uniqueId() const { return m_profile.uniqueId; }
    QString cups() const;
    QString unionName() const;
    QString unionLogo() const;
    QString unionFlag() const;
    bool statsKnown() const { return m_statsKnown; }
    QAbstractItemModel* totals() { return &m_totals; }
    QAbstractItemModel* levels() { return &m_levels; }

private:
    void fill();

    PublicProfile m_profile;
    bool m_statsKnown = false;
    ListModel<ProfileStatRow> m_totals{this};
    ListModel<ProfileLevelRow> m_levels{this};
};
