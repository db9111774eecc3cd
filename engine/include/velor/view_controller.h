/*
 * Gives a host program owned C++ objects in place of the engine's raw handles. The host fills an
 * EngineProject, builds a ViewController from it and reaches the engine and the view through that
 * controller. A failed creation throws nothing: engine() and view() are then null, so they must be
 * checked first. Engine and View borrow their handles from the controller and must not be used
 * after it is gone.
 */
#pragma once
// Header-only C++ wrapper over the engine's C interface, for the host program. Uses only the
// standard library, so it builds for Windows as well.

#include "velor/engine.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velor {

// The engine's data beside the program: the asset folder, the ICU data file and the compiled app,
// all in one folder, plus the arguments handed to the app's entry.
class EngineProject {
public:
    // The parts are joined with a backslash and nothing is checked: dataPath "data" gives
    // data\assets, data\icudtl.dat and data\app.so.
    explicit EngineProject(const std::wstring& dataPath)
        : m_assetsPath(dataPath + L"\\assets"),
          m_icuDataPath(dataPath + L"\\icudtl.dat"),
          m_appLibraryPath(dataPath + L"\\app.so")
    {
    }

    void set_entry_point_arguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    const std::vector<std::string>& entry_point_arguments() const { return m_arguments; }
    const std::wstring& assets_path() const { return m_assetsPath; }
    const std::wstring& icu_data_path() const { return m_icuDataPath; }
    const std::wstring& app_library_path() const { return m_appLibraryPath; }

private:
    std::wstring m_assetsPath;
    std::wstring m_icuDataPath;
    std::wstring m_appLibraryPath;
    std::vector<std::string> m_arguments;
};

class Engine {
public:
    explicit Engine(VelorEngineRef engine) : m_engine(engine) {}
    // Not copyable, because SetNextFrameCallback hands this object's address to the engine as user
    // data.
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void ReloadSystemFonts() { VelorEngineReloadSystemFonts(m_engine); }

    // Replaces any callback not yet run.
    void SetNextFrameCallback(std::function<void()> callback)
    {
        // A second call before the frame registers the function below twice but keeps just the
        // later callback: the first run takes it, the second finds nothing to call.
        m_nextFrame = std::move(callback);
        VelorEngineSetNextFrameCallback(
            m_engine,
            [](void* self) {
                auto* engine = static_cast<Engine*>(self);
                // Taken out and cleared before the call, so the callback can set its own successor
                // without losing it; a moved-from std::function is not sure to be empty.
                auto callback = std::move(engine->m_nextFrame);
                engine->m_nextFrame = nullptr;
                if (callback)
                    callback();
            },
            this);
    }

    VelorPluginRegistrarRef GetRegistrarForPlugin(const std::string& pluginName)
    {
        return VelorEngineGetPluginRegistrar(m_engine, pluginName.c_str());
    }

    VelorEngineRef engine() const { return m_engine; }

private:
    VelorEngineRef m_engine;
    std::function<void()> m_nextFrame;
};

class View {
public:
    explicit View(VelorViewRef view) : m_view(view) {}
    // What the pointer is depends on the engine linked in: a QWidget from engine_api.cpp, an HWND
    // from standin_engine.cpp.
    void* GetNativeWindow() const { return VelorViewGetNativeWindow(m_view); }

private:
    VelorViewRef m_view;
};

class ViewController {
public:
    ViewController(int width, int height, const EngineProject& project)
    {
        // Holds pointers into the project's strings, valid while project lives and its arguments
        // stay unchanged, which covers the create call.
        std::vector<const char*> argv;
        for (const std::string& argument : project.entry_point_arguments())
            argv.push_back(argument.c_str());
        VelorEngineProperties properties{};
        properties.assets_path = project.assets_path().c_str();
        properties.icu_data_path = project.icu_data_path().c_str();
        properties.app_library_path = project.app_library_path().c_str();
        properties.entry_point_argc = static_cast<int>(argv.size());
        properties.entry_point_argv = argv.empty() ? nullptr : argv.data();
        m_controller = VelorViewControllerCreate(width, height, &properties);
        if (!m_controller) {
            std::fprintf(stderr, "Failed to create view controller.\n");
            return;
        }
        m_engine = std::make_unique<Engine>(VelorViewControllerGetEngine(m_controller));
        m_view = std::make_unique<View>(VelorViewControllerGetView(m_controller));
    }

    ~ViewController()
    {
        if (m_controller)
            VelorViewControllerDestroy(m_controller);
    }
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    Engine* engine() const { return m_engine.get(); }
    View* view() const { return m_view.get(); }

    void ForceRedraw()
    {
        if (m_controller)
            VelorViewControllerForceRedraw(m_controller);
    }

    // A value is the result of a message the engine took; nullopt means the host goes on with its
    // own handling, also when there is no controller.
    std::optional<intptr_t> HandleTopLevelWindowProc(void* window, unsigned message, uintptr_t wparam, intptr_t lparam)
    {
        intptr_t result = 0;
        if (m_controller && VelorViewControllerHandleTopLevelWindowProc(m_controller, window, message, wparam, lparam, &result))
            return result;
        return std::nullopt;
    }

private:
    VelorViewControllerRef m_controller = nullptr;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<View> m_view;
};

} // namespace velor
