// The announcement of one newly earned cup.
#pragma once

#include "services/hall_of_fame/hall_of_fame_cup.h"
#include "widgets/model/screen_view_model.h"

// Keeps one pending award for its dialog. The title is asked for on each read and can change,
// while the picture is a plain field of a const award and stays constant.
class HallOfFameAwardViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString image READ image CONSTANT)

public:
    // Not dismissible: the caller acknowledges the award once the dialog is over.
    explicit HallOfFameAwardViewModel(HallOfFamePendingItem award)
        : ScreenViewModel({.view = "HallOfFame/HallOfFameAwardDialog",
                           .kind = ScreenOptions::Kind::dialog,
                           .veil = 0.82,
                           .dismissible = false})
        , m_award(std::move(award))
    {
    }

    QString title() const { return m_award.title(); }
    QString image() const { return m_award.image; }

private:
    const HallOfFamePendingItem m_award;
};
