// A new player picks one of the two free avatars and a name.
#pragma once

#include "widgets/forms/form_field.h"
#include "widgets/model/screen_view_model.h"

class ProfileSetupViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QString avatarId READ avatarId NOTIFY changed)
    Q_PROPERTY(FormField* name READ name CONSTANT)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)

public:
    ProfileSetupViewModel();

    QString avatarId() const { return m_avatarId; }
    FormField* name() { return &m_name; }
    bool submitting() const { return m_submitting; }

    Q_INVOKABLE void chooseAvatar(const QString& id) { update(m_avatarId, id); }
    Q_INVOKABLE void confirm() { submit(); }

private:
    Task<> submit();
    // Answers what to tell the player when it fails.
    Task<std::optional<QString>> storeProfile(QString name, QString avatarAsset);

    QString m_avatarId = "avatar-man";
    FormField m_name{this};
    bool m_submitting = false;
};
