// Preloaded into the sanitizer test run (LD_PRELOAD, set by the asan test preset).
//
// LeakSanitizer checks for leaks when the process ends, after Mesa has unloaded its driver
// (swrast_dri.so): the driver's globals are then gone, so what they still held shows up as a
// leak, and its allocation stack only as "<unknown module>", which no suppression can match.
// A dlclose() that keeps every library loaded avoids both. The programs the tests start
// (bash, xdotool, ImageMagick) load this too: for them it only keeps libraries mapped.
extern "C" int dlclose(void *)
{
    return 0;
}
