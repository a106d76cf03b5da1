/*
 * Wraps the given QML in a page that fills the client's root item, and returns it once the scene
 * has settled.
 */
#include "rig/kit_page.h"

#include <QQmlComponent>
#include <QQmlEngine>

QQuickItem& showKitPage(ViewRig& rig, const QByteArray& items, const QByteArray& imports)
{
    QQuickItem* root = rig.window().contentItem()->childItems().first();
    QQmlComponent component(qmlEngine(root));
    component.setData("import QtQuick; import QtQuick.Layouts; import Hokm.Widgets\n" + imports
                          + "\n"
                            "Item { anchors.fill: parent; ScreenBackground {} PointerBarrier {}\n"
                          + items + "}",
                      {});
    auto* page =
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"parent", QVariant::fromValue(root)}}));
    if (!page)
        throw std::runtime_error(component.errorString().toStdString());
    // The visual parent does not own an item. This makes the root delete the page.
    page->setParent(root);
    // Directly above the root's first child, so its later children stay on top.
    page->stackAfter(root->childItems().first());
    rig.settle();
    return *page;
}
