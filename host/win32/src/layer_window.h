#pragma once
// A top-level window made by CreateWindowExW: a QWidget that turns Qt's events into messages for
// its window procedure.

#include <windows.h>

#include <QByteArray>
#include <QMap>
#include <QWidget>
#include <string>

class LayerWindow : public QWidget {
public:
    LayerWindow(const std::wstring& className, WNDPROC procedure, QWidget* parent);
    ~LayerWindow() override;

    HWND handle() { return reinterpret_cast<HWND>(static_cast<QWidget*>(this)); }
    LRESULT send(UINT message, WPARAM wparam, LPARAM lparam);

    std::wstring className;
    WNDPROC procedure;
    LONG_PTR userData = 0;
    bool destroying = false;
    bool nonClientDpiScaling = false;
    QMap<DWORD, QByteArray> dwmAttributes;

protected:
    bool event(QEvent* event) override;

private:
    void followScreen();
    unsigned m_dpi = 96;
};

// The live top-level window of a handle, or null.
LayerWindow* layerWindow(HWND window);
// Any widget behind a handle: a layer window or a widget handed over by the engine.
QWidget* widgetOf(HWND window);
// Physical pixels of the window's screen per Qt pixel.
qreal pixelRatio(const QWidget* widget);
unsigned dpiOf(const QScreen* screen);
void setLastLayerError(DWORD error);
