// The AVX2 build of the rotation transpose; called only when the processor has AVX2.
#include <cstdint>

#include <immintrin.h>

#include "BandKernels.h"

#define SALVANE_TRANSPOSE_NS BandKernels_Avx2
#define SALVANE_TRANSPOSE_AVX2 1
#include "BandTranspose.inc"
