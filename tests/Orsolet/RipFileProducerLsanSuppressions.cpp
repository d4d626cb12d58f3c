// Leak checks of the producer tests, which draw text: fontconfig loses a few hundred bytes once while
// it parses the system's configuration (FcInit), outside any code of ours. The sanitizer runtime reads
// this list from the executable.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
