// Keeps the GL driver loaded for the whole test run. Mesa's driver keeps a few allocations
// for the life of the process; once it is unloaded the leak checker cannot name them and so
// cannot be told to pass over them (tests/lsan.supp does, by the driver's name).
#include <dlfcn.h>

#include <initializer_list>

namespace {
const bool kept = [] {
    for (const char* lib : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    return true;
}();
}  // namespace
