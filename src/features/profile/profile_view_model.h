// The player's own profile: avatar and name, which can be changed here, level, statistics, union and hall of fame.
#pragma once

#include "features/profile/profile_figures.h"
#include "widgets/forms/form_field.h"
#include "widgets/model/screen_view_model.h"

struct AvatarChoice {
    Q_GADGET
    Q_PROPERTY(QString avatarId MEMBER avatarId)
    Q_PROPERTY(QString asset MEMBER asset)
    Q_PROPERTY(bool owned MEMBER owned)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString avatarId;
    QString asset;
    bool owned = false;
    bool selected = false;

    QString key() const { return avatarId; }
    bool operator==(const AvatarChoice&) const = default;
};

class ProfileViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(ProfileFigures* figures READ figures CONSTANT)
    Q_PROPERTY(QAbstractItemModel* avatars READ avatars CONSTANT)
    Q_PROPERTY(FormField* name READ name CONSTANT)
    Q_PROPERTY(bool editingName READ editingName NOTIFY changed)
    Q_PROPERTY(bool savingName READ savingName NOTIFY changed)
    // What the next change of name costs, or that it is free.
    Q_PROPERTY(QString nameChangeNote READ nameChangeNote NOTIFY changed)
    Q_PROPERTY(double levelProgress READ levelProgress NOTIFY changed)

public:
    ProfileViewModel();

    ProfileFigures* figures() { return &m_figures; }
    QAbstractItemModel* avatars() { return &m_avatars; }
    FormField* name() { return &m_name; }
    bool editingName() const { return m_editingName; }
    bool savingName() const { return m_savingName; }
    QString nameChangeNote() const;
    double levelProgress() const;

    // An avatar that the player does not own leads to the shop's pictures.
    Q_INVOKABLE void chooseAvatar(const QString& avatarId);
    Q_INVOKABLE void editName();
    Q_INVOKABLE void cancelName();
    Q_INVOKABLE void saveName();
    Q_INVOKABLE void openHallOfFame();
    Q_INVOKABLE void openUnion();

private:
    void onShown() override { refresh(); }
    void onUncovered() override { refresh(); }

    void showFigures();
    void showAvatars();
    Task<> refresh();
    Task<> sendName();

    ProfileFigures m_figures{this};
    ListModel<AvatarChoice> m_avatars{this};
    FormField m_name{this};
    bool m_editingName = false;
    bool m_savingName = false;
    bool m_statsKnown = false;
};
