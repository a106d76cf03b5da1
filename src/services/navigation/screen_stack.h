// The open pages and dialogs, and their way in and out. Features use it through Navigator.
#pragma once

#include "services/navigation/screen.h"

class ScreenStack {
public:
    static ScreenStack& instance();

    Task<std::any> push(std::shared_ptr<Screen> screen, QString routeName);
    // Closes the given screens without their exit transition and opens another over them.
    Task<std::any> replace(const std::vector<Screen*>& old, std::shared_ptr<Screen> screen, QString routeName);
    void close(Screen& screen, std::any result = {});
    void back();
    // Drops every screen at once, when the client ends.
    void clear();

    // Bottom to top.
    std::vector<Screen*> openScreens() const;
    Screen* top() const;

    // What is to be drawn, bottom to top: the open screens and those still on their way out.
    const std::vector<std::shared_ptr<Screen>>& layers() const { return m_layers; }
    const Event<>& changed() const { return m_changed; }

private:
    static Task<> announceWhenShown(std::weak_ptr<Screen> screen);
    void retire(Screen& screen, Screen::Stage stage, Milliseconds lingering, std::any result);
    void publish();

    std::vector<std::shared_ptr<Screen>> m_layers;
    Event<> m_changed;
};
