#include "Communication_Base.h"

// The packet family's default bodies, one per kind of the list.
#define DCC_BODY_DLL(name, forwarded) return DLL_Helper::name forwarded;
#define DCC_BODY_DDL(name, forwarded) return DDL_Helper::name forwarded;
#define DCC_BODY_ALWAYS_TRUE(name, forwarded) return true;
#define DCC_BODY_ALWAYS_FALSE(name, forwarded) return false;
#define DCC_BODY_NOTHING(name, forwarded)
#define DCC_BODY_POSITIVE(name, forwarded) return EDirectionGeneral::Positive;
#define DCC_BODY_RESET(name, forwarded) return true;
#define DCC_BODY_PENDING(name, forwarded)

#define DCC_DEFINE_DEFAULT(kind, result, name, params, args, forwarded, usb) \
    DCC_WIRED_##kind(result Communication_Base::name params { DCC_BODY_##kind(name, forwarded) })
DCC_OPERATIONS(DCC_DEFINE_DEFAULT)
#undef DCC_DEFINE_DEFAULT
