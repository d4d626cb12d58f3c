// A fuzz target with a fault, for the seed replay's own tests: reads one byte past every input that is
// not empty, which the replay must report, as it must a seed folder it cannot read.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0)
    {
        volatile uint8_t past = data[size];
        (void)past;
    }
    return 0;
}
