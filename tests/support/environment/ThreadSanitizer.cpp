// Under ThreadSanitizer, what it cannot judge. It sees only code built with it: Qt hands memory and
// work between threads through its own futex-based mutexes and atomics, so memory that Qt allocates
// on one thread and frees on another would look like a race. Races in our own code are still
// reported, and so are the accesses our code makes.

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libQt6Widgets.so.6\n";
}
#endif
#endif
