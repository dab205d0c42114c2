#include "MainWindow.h"

#include "Controllers.h"
#include "PictureProvider.h"
#include "ScreenKeptLit.h"
#include "UserActivity.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace lumiko {

MainWindow::MainWindow(Platform platform, QSize size)
    : MainWindow(std::make_unique<Controllers>(std::move(platform.controllers)),
                 std::move(platform.display), size)
{
}

MainWindow::MainWindow(std::unique_ptr<Controllers> controllers, DisplayServices display,
                       QSize size)
    : m_controllers(std::move(controllers)), m_motion(std::move(display.motion))
{
    auto *pictures = new PictureProvider(&MenuController::exitWord);
    m_engine.addImageProvider(QStringLiteral("lumiko"), pictures);

    QQmlComponent layout(&m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Lumiko/ui/Main.qml")));
    if (layout.isError())
        qFatal("The window layout did not load: %s", qPrintable(layout.errorString()));
    QVariantMap initial{
        {QStringLiteral("torch"), QVariant::fromValue(&m_controllers->torch())},
        {QStringLiteral("light"), QVariant::fromValue(&m_controllers->light())},
        {QStringLiteral("menu"), QVariant::fromValue(&m_controllers->menu())},
        {QStringLiteral("autoOff"), QVariant::fromValue(&m_controllers->autoOff())},
        {QStringLiteral("textFields"), !display.textFieldsWork || display.textFieldsWork()},
    };
    if (size.isValid()) {
        initial.insert(QStringLiteral("width"), size.width());
        initial.insert(QStringLiteral("height"), size.height());
    }
    QObject *root = layout.beginCreate(m_engine.rootContext());
    m_window.reset(qobject_cast<QQuickWindow *>(root));
    if (!m_window) {
        delete root;
        qFatal("The window layout did not load: %s", qPrintable(layout.errorString()));
    }
    layout.setInitialProperties(root, initial);
    // The window's contents take its size only once it is shown; sized now, the layout's
    // bindings work out every control's place, its type and its picture once, at the size
    // they are shown, instead of first for an empty window.
    if (size.isValid())
        m_window->contentItem()->setSize(size);

    m_screenKeptLit = std::make_unique<ScreenKeptLit>(
        m_window.get(), std::move(display.sleepInhibitor), std::move(display.backlight));
    followMotionPreference();
    // Once the auto-off time is up the display may sleep again; anything the user does, coming
    // back to the window included, makes the screen a light again and starts the time again.
    AutoOffController &autoOff = m_controllers->autoOff();
    QObject::connect(&autoOff, &AutoOffController::ranOutChanged, m_window.get(),
                     [this] { m_screenKeptLit->setResting(m_controllers->autoOff().ranOut()); });
    // A press on what ends the program (the signpost, whose PointerCatcher says endsProgram)
    // waits for its release, which ends it rather than waking the screen on the way out.
    const auto endsAt = [window = m_window.get()](QPointF point) {
        // QML parents the window's items to the window object itself.
        const auto items = window->findChildren<QQuickItem *>();
        return std::any_of(items.begin(), items.end(), [point](const QQuickItem *item) {
            return item->isVisible() && item->property("endsProgram").toBool() &&
                   item->contains(item->mapFromScene(point));
        });
    };
    auto *activity = new UserActivity(
        m_window.get(), [&autoOff] { autoOff.restart(); }, endsAt, m_window.get());
    QObject::connect(&m_controllers->menu(), &MenuController::quitRequested, m_window.get(),
                     [w = m_window.get(), activity] {
                         activity->setEnding();
                         w->close();
                     });
    // The user back at the window: the time starts again, and the LED is read (nothing polls
    // it meanwhile).
    QObject::connect(m_window.get(), &QWindow::activeChanged, &m_controllers->torch(),
                     [this, window = m_window.get()] {
                         if (!window->isActive())
                             return;
                         m_controllers->autoOff().restart();
                         m_controllers->torch().followLed();
                     });
    // The controls exist; their bindings are worked out next, once, at the window's size.
    layout.completeCreate();
    // The engine owns the provider, and this window the engine.
    QObject::connect(
        m_window.get(), &QQuickWindow::frameSwapped, m_window.get(),
        [pictures] { pictures->forgetDecoded(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void MainWindow::followMotionPreference()
{
    if (!m_motion)
        return;
    const auto apply = [this](bool reduced) { m_controllers->light().setReducedMotion(reduced); };
    m_motion->setOnChange(apply);
    apply(m_motion->reduced());
}

MainWindow::~MainWindow()
{
    // Given back before the window goes, which would first report it hidden.
    m_screenKeptLit.reset();
    if (m_motion)
        m_motion->setOnChange({});
    // The layout binds to the controllers: take it down first.
    m_window.reset();
}

} // namespace lumiko
