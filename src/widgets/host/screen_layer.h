// One page or dialog as the window shows it.
#pragma once

#include "widgets/model/screen_view_model.h"

// Presents one Screen to QML and passes clicks on the veil back to it. The stage and the hidden
// state change while the screen is up, so the constructor follows both and their properties
// notify; the other properties are declared constant. The Screen is held by reference and must
// outlive this object.
class ScreenLayer : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ScreenHost")
    Q_PROPERTY(bool isPage READ isPage CONSTANT)
    Q_PROPERTY(bool fades READ fades CONSTANT)
    Q_PROPERTY(double veil READ veil CONSTANT)
    Q_PROPERTY(int entryDuration READ entryDuration CONSTANT)
    Q_PROPERTY(int exitDuration READ exitDuration CONSTANT)
    Q_PROPERTY(bool entering READ entering NOTIFY changed)
    Q_PROPERTY(bool leaving READ leaving NOTIFY changed)
    Q_PROPERTY(bool hidden READ hidden NOTIFY changed)
    // "HokmGameScreen", by which whatever watches the scene names the frame.
    Q_PROPERTY(QString view READ view CONSTANT)

public:
    explicit ScreenLayer(Screen& screen);

    bool isPage() const { return m_screen.isPage(); }
    // A page does not fade, whatever its options say.
    bool fades() const { return !isPage() && m_screen.options().fades; }
    double veil() const { return m_screen.options().veil; }
    // QML takes a plain number, so the duration's unit is dropped here.
    int entryDuration() const { return static_cast<int>(m_screen.entryDuration().count()); }
    int exitDuration() const { return static_cast<int>(m_screen.exitDuration().count()); }
    bool entering() const { return m_screen.stage().value() == Screen::Stage::entering; }
    bool leaving() const { return m_screen.stage().value() == Screen::Stage::leaving; }
    bool hidden() const { return m_screen.hidden().value(); }
    // Keeps what follows the last slash: "Module/Name" gives "Name".
    QString view() const { return m_screen.options().view.section('/', -1); }

    Q_INVOKABLE void veilClicked();

private:
    Screen& m_screen;
};
