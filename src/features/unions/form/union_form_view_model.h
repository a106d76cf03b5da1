// The form that founds or edits a union. Its panel owns it, so leaving the panel ends its countdown and its waiting.
#pragma once

#include "core/async/timer.h"
#include "features/unions/form/union_length_limiter.h"
#include "features/unions/union_view_model.h"

#include <QPointer>

// The view must set the screen, which binds the form through open. The opened signal announces
// what is fixed from then on, and changed announces what can still vary.
class UnionFormViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UnionViewModel* screen READ screen WRITE open NOTIFY opened REQUIRED)
    Q_PROPERTY(bool editing READ editing NOTIFY opened)
    Q_PROPERTY(QString initialName READ initialName NOTIFY opened)
    Q_PROPERTY(QString initialDescription READ initialDescription NOTIFY opened)
    Q_PROPERTY(QString nameHint READ nameHint NOTIFY changed)
    Q_PROPERTY(UnionLengthLimiter nameLimiter READ nameLimiter CONSTANT)
    Q_PROPERTY(UnionLengthLimiter descriptionLimiter READ descriptionLimiter CONSTANT)
    Q_PROPERTY(QString flagId READ flagId NOTIFY changed)
    Q_PROPERTY(bool membershipOpen READ membershipOpen NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY changed)
    // The seconds until the union is deleted; 0 while it is not going to be.
    Q_PROPERTY(int deleteCountdown READ deleteCountdown NOTIFY changed)
    Q_PROPERTY(QString deleteNotice READ deleteNotice NOTIFY changed)

public:
    UnionViewModel* screen() const { return m_screen; }
    void open(UnionViewModel* screen);

    bool editing() const { return m_editing; }
    // The name the form opened with, not the one being typed, which arrives only with submit.
    QString initialName() const { return m_form.name; }
    QString initialDescription() const { return m_form.description; }
    static QString nameHint();
    UnionLengthLimiter nameLimiter() const { return {UnionRules::nameLimit}; }
    UnionLengthLimiter descriptionLimiter() const { return {UnionRules::descriptionLimit}; }
    QString flagId() const { return m_form.flagId; }
    bool membershipOpen() const { return m_form.membershipOpen; }
    bool busy() const { return m_busy; }
    bool canDelete() const;
    int deleteCountdown() const { return m_deleteCountdown; }
    QString deleteNotice() const;

    Q_INVOKABLE void pickFlag() { openFlagPicker(); }
    // Changes the form alone; the value goes out with the next submit.
    Q_INVOKABLE void setMembershipOpen(bool open) { update(m_form.membershipOpen, open); }
    Q_INVOKABLE void submit(const QString& name, const QString& description);
    Q_INVOKABLE void startDeleteCountdown();
    Q_INVOKABLE void cancelDeleteCountdown();

Q_SIGNALS:
    void opened();

private:
    Task<> openFlagPicker();
    // Takes the form by value, because the coroutine can outlive the submit call that built it.
    Task<> send(UnionForm form);
    Task<> executeDelete();
    void close();

    // Does not keep the screen alive, and turns null when it is destroyed. A set pointer also
    // marks the form as already opened.
    QPointer<UnionViewModel> m_screen;
    bool m_editing = false;
    UnionForm m_form;
    // True while a save, a creation or a deletion is awaited, but not yet while the fee dialog is
    // open.
    bool m_busy = false;
    int m_deleteCountdown = 0;
    // Runs from startDeleteCountdown until a cancel, a close or the delete itself. While it is
    // active, another start is ignored.
    Timer m_deleteTimer;
};
