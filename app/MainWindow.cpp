#include "MainWindow.h"

#include "FormImageProvider.h"
#include "TForm1.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace lumiko {

MainWindow::MainWindow(Platform platform, QSize size)
    : m_sleepInhibitor(std::move(platform.sleepInhibitor)),
      m_form(std::make_unique<TForm1>(std::move(platform)))
{
    if (!m_sleepInhibitor)
        m_sleepInhibitor = std::make_unique<NoSleepInhibitor>();
    auto *pictures = new FormImageProvider(m_form.get());
    m_engine.addImageProvider(QStringLiteral("lumiko"), pictures);

    QQmlComponent layout(&m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Lumiko/ui/Main.qml")));
    if (layout.isError())
        qFatal("The window layout did not load: %s", qPrintable(layout.errorString()));
    QVariantMap initial{{QStringLiteral("form"), QVariant::fromValue(m_form.get())}};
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
    QObject::connect(m_form.get(), &TForm1::closeRequested, m_window.get(),
                     [w = m_window.get()] { w->close(); });
    keepAwakeWhileInFront();
    // The controls exist; their bindings are worked out next, so they show the state the
    // form's creation leaves, and ask for no picture that it replaces at once.
    m_form->FormCreate();
    layout.completeCreate();
    // The engine owns the provider, and this window the engine.
    QObject::connect(
        m_window.get(), &QQuickWindow::frameSwapped, m_window.get(),
        [pictures] { pictures->forgetDecoded(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void MainWindow::keepAwakeWhileInFront()
{
    QQuickWindow *window = m_window.get();
    const auto update = [this, window] {
        const bool inFront =
            window->isVisible() && window->isActive() && window->visibility() != QWindow::Minimized;
        m_sleepInhibitor->setInhibited(inFront);
    };
    m_activeChanged = QObject::connect(window, &QWindow::activeChanged, window, update);
    m_visibilityChanged = QObject::connect(window, &QWindow::visibilityChanged, window, update);
    // The LED is read when the user comes back to the window, not polled meanwhile.
    QObject::connect(window, &QWindow::activeChanged, window, [this, window] {
        if (window->isActive())
            m_form->followTorch();
    });
}

MainWindow::~MainWindow()
{
    // The inhibitor's own destructor releases the display, waiting a moment for the desktop
    // to take it; a release sent while the window goes down might not leave before the end.
    QObject::disconnect(m_activeChanged);
    QObject::disconnect(m_visibilityChanged);
    // The layout binds to the form: take it down first.
    m_window.reset();
}

} // namespace lumiko
