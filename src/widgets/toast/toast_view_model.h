// What the toast layer shows: the passing toast, the lasting banner and the snack bar.
#pragma once

#include "core/async/timer.h"
#include "services/toast/app_top_toast.h"
#include "widgets/model/view_model.h"

#include <QPointF>

struct ToastContent {
    Q_GADGET
    QML_VALUE_TYPE(toastContent)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString countdown MEMBER countdown)
    Q_PROPERTY(double progress MEMBER progress)

public:
    bool shown = false;
    QString icon;
    QString message;
    // Empty when there is nothing to count down to.
    QString countdown;
    double progress = 1;
};

class ToastViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToastContent toast READ toast NOTIFY changed)
    Q_PROPERTY(bool toastLeaving READ toastLeaving NOTIFY changed)
    Q_PROPERTY(int exitDuration READ exitDuration CONSTANT)
    Q_PROPERTY(ToastContent banner READ banner NOTIFY changed)
    Q_PROPERTY(bool bannerOnTop READ bannerOnTop NOTIFY changed)
    Q_PROPERTY(QString snackBar READ snackBar NOTIFY changed)

public:
    explicit ToastViewModel(QObject* parent = nullptr);

    ToastContent toast() const;
    bool toastLeaving() const { return m_leaving; }
    int exitDuration() const;
    ToastContent banner() const;
    bool bannerOnTop() const { return m_bannerOnTop; }
    QString snackBar() const;

    // Whether the drag was far or fast enough to dismiss the toast.
    Q_INVOKABLE bool releaseDrag(QPointF offset, double speed);

Q_SIGNALS:
    void toastStarted();

private:
    void onToastChanged();
    void onBannerChanged();
    void leave();

    std::chrono::seconds m_remaining{};
    bool m_leaving = false;
    bool m_bannerShown = false;
    bool m_bannerOnTop = false;
    Timer m_toastTick;
    Timer m_toastEnd;
    Timer m_bannerTick;
};
