#pragma once

class QWidget;

#if defined(_WIN32)
#define VELOR_APP_EXPORT __declspec(dllexport)
#else
#define VELOR_APP_EXPORT __attribute__((visibility("default")))
#endif

// The app's entry, run by whoever hosts it (the engine, or the launcher): it builds the app's
// screens inside `view` and returns at once; the host's event loop does the rest.
// The arguments reach the app but it does not use them.
extern "C" VELOR_APP_EXPORT void velorAppMain(QWidget* view, int argc, const char* const* argv);
using VelorAppMainFn = void (*)(QWidget*, int, const char* const*);
inline constexpr const char* kVelorAppMainSymbol = "velorAppMain";
