#pragma once

#include "Controllers.h"
#include "FakePlatform.h"
#include "MainWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace lumiko {

// The real window on a fake platform, shown at a given size on the X server.
struct WindowFixture {
    explicit WindowFixture(QSize size = {320, 480}, const QString &lang = QStringLiteral("en"),
                           bool flash = true, bool twoColours = false, bool textFields = true)
        : main((fake.twoColours = twoColours, fake.textFields = textFields, fake.make(flash, lang)))
    {
        window()->resize(size);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QTRY_COMPARE(window()->size(), size);
    }

    QQuickWindow *window() const { return main.window(); }
    TorchController &torch() { return main.controllers().torch(); }
    ScreenLightController &light() { return main.controllers().light(); }
    MenuController &menu() { return main.controllers().menu(); }

    QQuickItem *item(const char *name) const
    {
        // QML parents the window's items to the window object itself; a Repeater's items
        // are the window's by their place in the items' tree only.
        if (QQuickItem *found = window()->findChild<QQuickItem *>(QLatin1String(name)))
            return found;
        return inTree(window()->contentItem(), QLatin1String(name));
    }

    static QQuickItem *inTree(QQuickItem *item, QLatin1String name)
    {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = inTree(child, name))
                return found;
        }
        return nullptr;
    }

    // The control's rectangle in window pixels.
    QRectF rect(const char *name) const
    {
        const QQuickItem *i = item(name);
        return i ? i->mapRectToScene(QRectF(0, 0, i->width(), i->height())) : QRectF();
    }

    QImage grab() const
    {
        // The grab renders a whole frame, with every binding already evaluated; events still
        // queued (a pointer move) are delivered first.
        QCoreApplication::processEvents();
        return window()->grabWindow();
    }

    FakePlatform fake;
    MainWindow main;
};

} // namespace lumiko
