// Arbitrary bytes as a number text (firmware file names carry version numbers): the reader never
// crashes in any base, and a number it reads reads back the same from its decimal text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <boost/convert/parameters.hpp>

#include "CConfigContentConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const boost::cnv::base base : {boost::cnv::base::bin, boost::cnv::base::oct, boost::cnv::base::dec, boost::cnv::base::hex})
    {
        const int value = CConfigContentConvert::String_2_Int<int>(text, base);
        if (value != 0 && CConfigContentConvert::String_2_Int<int>(std::to_string(value), boost::cnv::base::dec) != value)
        {
            std::fprintf(stderr, "broken: %d does not read back from its decimal text\n", value);
            std::abort();
        }
    }
    return 0;
}
