#pragma once
// The engine itself, behind the C interface: the messenger and the plug-in registrars, the view
// the app draws in, and the frames. Plug-in tests build one directly, without an app.

#include "velor/engine.h"
#include "velor/messenger.h"

#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

namespace velor {
class EngineCore;
}

struct VelorPluginRegistrar_ {
    velor::EngineCore* engine;
    QString name;
};

namespace velor {

class EngineCore : public QObject {
    Q_OBJECT
public:
    EngineCore();
    ~EngineCore() override;

    [[nodiscard]] Messenger* messenger() const { return m_messenger; }
    [[nodiscard]] VelorPluginRegistrarRef registrar(const QString& pluginName);
    [[nodiscard]] QWidget* view() const { return m_view; }
    void setView(QWidget* view) { m_view = view; }

    void addNextFrameCallback(VelorNextFrameCallback callback, void* userData);
    // Frames are drawn on a later turn of the event loop, at most one pending at a time.
    void scheduleFrame();
    [[nodiscard]] int framesDrawn() const { return m_framesDrawn; }
    void reloadSystemFonts();

private:
    void drawFrame();

    Messenger* m_messenger;
    QPointer<QWidget> m_view;
    std::map<QString, std::unique_ptr<VelorPluginRegistrar_>> m_registrars;
    std::vector<std::pair<VelorNextFrameCallback, void*>> m_nextFrame;
    bool m_framePending = false;
    int m_framesDrawn = 0;
};

// An engine with its view and the app running in it.
class ViewControllerCore {
public:
    // Null, with the reason on the standard error, when the app cannot be run.
    [[nodiscard]] static std::unique_ptr<ViewControllerCore> create(int width, int height,
                                                                   const VelorEngineProperties& properties);
    ~ViewControllerCore();

    [[nodiscard]] EngineCore* engine() const { return m_engine.get(); }
    [[nodiscard]] QWidget* view() const { return m_view; }

private:
    ViewControllerCore() = default;

    std::unique_ptr<EngineCore> m_engine;
    QPointer<QWidget> m_view;
};

// A relative path is taken from the program's own folder, never from the working directory;
// backslashes count as separators.
[[nodiscard]] QString resolveFromProgramFolder(const QString& path);

} // namespace velor
