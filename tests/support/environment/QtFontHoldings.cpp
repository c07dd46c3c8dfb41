// Under LeakSanitizer, what Qt's text on fontconfig holds for the life of the process: the faces
// registered as application fonts (signature faces, once per file) and the fallback faces it matched
// for characters a font lacks. Qt frees them only with the application, which a test program keeps
// to the end, and fontconfig links a pattern to its values by offsets rather than pointers, so the
// sanitizer cannot follow them and takes them for leaks. Fontconfig is built without frame pointers:
// the reports' stacks end in it, hence the suppression by library. Only the programs whose tests
// lay out text with Qt link this; the engine's own use of fontconfig stays checked.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif
#endif
