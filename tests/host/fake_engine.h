#pragma once
// A fake engine and fake plug-ins for the host's tests: they record what the host asks.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

struct FakeEngine {
    // Set by the test
    bool failCreate = false;
    unsigned dpi = 96;
    bool frameOnCreate = true;  // a frame drawn before anybody waits for one
    bool frameOnRedraw = true;  // a forced redraw draws a frame on the next turn
    bool closeAfterFirstFrame = false;
    unsigned handledMessage = 0; // the engine answers this message itself
    intptr_t handledResult = 0;

    // Seen
    int width = 0;
    int height = 0;
    std::vector<std::string> arguments;
    std::vector<std::string> calls; // registrars asked for and plug-ins registered, in order
    std::vector<unsigned> messages;
    int fontReloads = 0;
    int framesDrawn = 0;
    bool visibleAtClose = false;
    bool controllerAlive = false;
    QPointer<QWidget> view;
};

FakeEngine& fakeEngine();
void resetFakeEngine();
