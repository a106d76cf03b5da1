// The two dialogs of the union form: the fee, and the choice of a flag.
#pragma once

#include "services/unions/union_rules.h"
#include "widgets/model/screen_view_model.h"

class UnionCreateConfirmViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(double fee READ fee CONSTANT)

public:
    UnionCreateConfirmViewModel();

    qint64 fee() const { return UnionRules::creationFee; }
};

class UnionFlagPickerViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QStringList flagIds READ flagIds CONSTANT)
    Q_PROPERTY(QString selectedId MEMBER m_selectedId CONSTANT)

public:
    // The id of the chosen flag.
    using Result = QString;

    explicit UnionFlagPickerViewModel(QString selectedId);

    QStringList flagIds() const;
    Q_INVOKABLE void choose(const QString& flagId) { finish(flagId); }

private:
    QString m_selectedId;
};
