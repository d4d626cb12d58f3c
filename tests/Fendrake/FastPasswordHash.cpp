// Password hashes in these tests use the smallest iteration count, so the suite stays fast; the
// stored form carries its count, so verification works the same.
#include "CPasswordHash.h"

namespace
{
const bool g_fastHash = (CPasswordHash::Iterations_Set(1000), true);
}
