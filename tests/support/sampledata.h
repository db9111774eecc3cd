#pragma once

#include "fakeserver.h"

// Sample data of the standalone server: each server area adds its routes from a file of its own
// under sample/, registered with VELOR_SAMPLE_AREA so no shared list has to change.
using SampleInstaller = void (*)(FakeApiServer&);

struct SampleArea {
    SampleArea(const char* name, SampleInstaller installer);
};

// Installs every registered area, in name order.
void installSampleData(FakeApiServer& server);
std::vector<std::string> sampleAreaNames();

#define VELOR_SAMPLE_AREA(name, fn) static const SampleArea velorSampleArea_##fn(name, fn)
