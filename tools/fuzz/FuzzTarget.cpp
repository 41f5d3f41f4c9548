// One fuzzer: the entry is chosen when the target is built.
#include "FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ruinfield::fuzz::RUINFIELD_FUZZ_ENTRY(data, size);
    return 0;
}
