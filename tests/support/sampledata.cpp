/*
 * Collects area installers by name as static objects register them, then runs them on a server.
 */
#include "sampledata.h"

#include <map>

namespace {
std::map<std::string, SampleInstaller>& registry()
{
    // Built on first call, so it is ready whichever file's static initializer runs first.
    static std::map<std::string, SampleInstaller> areas;
    return areas;
}
} // namespace

// A repeated name replaces the earlier installer.
SampleArea::SampleArea(const char* name, SampleInstaller installer) { registry()[name] = installer; }

void installSampleData(FakeApiServer& server)
{
    for (const auto& [name, installer] : registry()) installer(server);
}

std::vector<std::string> sampleAreaNames()
{
    std::vector<std::string> names;
    for (const auto& [name, installer] : registry()) names.push_back(name);
    return names;
}
