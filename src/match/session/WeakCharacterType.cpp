// Lets the session link without the battle character's own sources.
extern "C" {
__attribute__((weak)) const void* _ZTIN4Velk6Mobile16NetworkCharacterE[3];
}
