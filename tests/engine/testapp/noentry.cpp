// A library that is no app: it lacks the entry.
extern "C" __attribute__((visibility("default"))) int notTheEntry()
{
    return 1;
}
