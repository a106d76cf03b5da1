// Tells the client what happens to its window: frames, visibility and the system back action.
#pragma once

#include <QObject>

class QQuickWindow;

class WindowLink final : public QObject {
public:
    explicit WindowLink(QQuickWindow& window);
    ~WindowLink() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void publishLifecycle();

    QQuickWindow& m_window;
};
