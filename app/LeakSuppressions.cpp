// Leaks the leak checker must not report in the sanitizer build: memory that the system's
// D-Bus library keeps for the life of the process once SDL has asked it about the screen
// saver in a real window. It is not ours to free; everything else stays checked.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
