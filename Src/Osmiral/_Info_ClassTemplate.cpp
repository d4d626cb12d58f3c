// The prototype's operations are inline (_Info_ClassTemplate.h); this file keeps the family's rule of
// one source per class.
#include "_Info_ClassTemplate.h"
