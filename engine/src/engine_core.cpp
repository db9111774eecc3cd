#include "velor/engine_core.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <iostream>

namespace velor {

namespace {

// The app's entry, as the app library exports it.
using AppEntry = void (*)(QWidget* view, int argc, const char* const* argv);
constexpr const char* kAppEntrySymbol = "velorAppMain";

// The host normally made the application already; an engine started on its own makes one.
QApplication* ensureApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "VelorDervo";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

// The app's view. Like a native child window given the keyboard, it hands it on to the content:
// the app's root (the topmost child not hidden on purpose) decides which of its widgets takes it.
class EngineView : public QWidget {
protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const QObjectList kids = children();
        for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
            auto* child = qobject_cast<QWidget*>(*it);
            const bool hiddenOnPurpose = child && child->testAttribute(Qt::WA_WState_ExplicitShowHide) && child->isHidden();
            if (child && !child->isWindow() && !hiddenOnPurpose && child->isEnabled()) {
                child->setFocus(event->reason());
                return;
            }
        }
    }
};

} // namespace

QString resolveFromProgramFolder(const QString& path)
{
    QString normal = path;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normal.isEmpty() || QDir::isAbsolutePath(normal))
        return normal;
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(normal));
}

EngineCore::EngineCore() : m_messenger(new Messenger(this))
{
    if (auto* application = QCoreApplication::instance())
        application->setProperty(kApplicationProperty, QVariant::fromValue<QObject*>(m_messenger));
}

EngineCore::~EngineCore()
{
    if (auto* application = QCoreApplication::instance()) {
        if (application->property(kApplicationProperty).value<QObject*>() == m_messenger)
            application->setProperty(kApplicationProperty, QVariant());
    }
}

VelorPluginRegistrarRef EngineCore::registrar(const QString& pluginName)
{
    auto& slot = m_registrars[pluginName];
    if (!slot)
        slot = std::make_unique<VelorPluginRegistrar_>(VelorPluginRegistrar_{this, pluginName});
    return slot.get();
}

void EngineCore::addNextFrameCallback(VelorNextFrameCallback callback, void* userData)
{
    if (callback)
        m_nextFrame.emplace_back(callback, userData);
}

void EngineCore::scheduleFrame()
{
    if (m_framePending)
        return;
    m_framePending = true;
    QTimer::singleShot(0, this, [this] { drawFrame(); });
}

void EngineCore::drawFrame()
{
    m_framePending = false;
    // A hidden view is not rendered off screen: its window paints it as it shows, before anything
    // of it reaches the screen, so the window waiting for this frame never shows an empty view.
    // Rendered here as well, the page was drawn twice and the picture converted on Qt's worker
    // threads: a fifth of the program's start.
    if (m_view && m_view->isVisible())
        m_view->repaint();
    ++m_framesDrawn;
    const auto callbacks = std::exchange(m_nextFrame, {});
    for (const auto& [callback, userData] : callbacks)
        callback(userData);
}

void EngineCore::reloadSystemFonts()
{
    if (!m_view)
        return;
    QEvent change(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(m_view, &change);
    for (QWidget* child : m_view->findChildren<QWidget*>())
        QCoreApplication::sendEvent(child, &change);
    m_view->update();
    scheduleFrame();
}

std::unique_ptr<ViewControllerCore> ViewControllerCore::create(int width, int height,
                                                              const VelorEngineProperties& properties)
{
    QApplication* application = ensureApplication();
    if (!application) {
        std::fprintf(stderr, "Engine: the process has no widget application.\n");
        return nullptr;
    }
    if (!properties.app_library_path) {
        std::fprintf(stderr, "Engine: no app library given.\n");
        return nullptr;
    }
    const QString appPath = resolveFromProgramFolder(QString::fromWCharArray(properties.app_library_path));
    // QLibrary would try other names and suffixes when the exact file is missing.
    if (!QFileInfo(appPath).isFile()) {
        std::fprintf(stderr, "Engine: app library not found: %s\n", qUtf8Printable(appPath));
        return nullptr;
    }
    QLibrary library(appPath);
    auto entry = reinterpret_cast<AppEntry>(library.resolve(kAppEntrySymbol));
    if (!entry) {
        std::fprintf(stderr, "Engine: cannot run the app: %s\n", qUtf8Printable(library.errorString()));
        return nullptr;
    }

    std::unique_ptr<ViewControllerCore> controller(new ViewControllerCore);
    controller->m_engine = std::make_unique<EngineCore>();
    auto* view = new EngineView;
    view->setObjectName(QStringLiteral("velorEngineView"));
    view->setAttribute(Qt::WA_DeleteOnClose, false);
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    view->resize(qMax(1, qRound(width / ratio)), qMax(1, qRound(height / ratio)));
    controller->m_view = view;
    controller->m_engine->setView(view);

    std::vector<const char*> argv;
    for (int i = 0; i < properties.entry_point_argc; ++i)
        argv.push_back(properties.entry_point_argv[i]);
    argv.push_back(nullptr);
    try {
        entry(view, properties.entry_point_argc, argv.data());
    } catch (...) {
        std::fprintf(stderr, "Engine: the app's entry failed.\n");
        return nullptr;
    }
    controller->m_engine->scheduleFrame();
    return controller;
}

ViewControllerCore::~ViewControllerCore()
{
    // The app's widgets go before the engine that their channels lead to.
    delete m_view.data();
    m_engine.reset();
}

} // namespace velor
