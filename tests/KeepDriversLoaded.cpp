// The graphics driver is unloaded with its last window. Its globals would then be reported as leaks of an unknown
// module, which no line of leaks.supp can match, so under the sanitizers nothing is unloaded.
extern "C" int dlclose(void*) { return 0; }
