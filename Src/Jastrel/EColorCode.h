#pragma once
// Colour channel codes: process colours, light and extra-light inks, spot colours, white and varnish.
// The value is the position in the names table ("K" is 1, "W" 49, "V" 61, "S9" 80); settings files
// and colour information texts carry the names.
#include <cstdint>

#include "EnumHelper.h"

#define JASTREL_COLOR_CODES(X) \
    X(None) X(K) X(K1) X(K2) X(C) X(C1) X(C2) X(M) X(M1) X(M2) X(Y) X(Y1) X(Y2) X(Lk) X(Lk1) X(Lk2) X(Lc) \
    X(Lc1) X(Lc2) X(Lm) X(Lm1) X(Lm2) X(Ly) X(Ly1) X(Ly2) X(Llk) X(Llc) X(Llm) X(Lly) X(Ks) X(Cs) X(Ms) \
    X(Ys) X(R) X(G) X(B) X(O) X(Or) X(Gr) X(Sp) X(Sp1) X(Sp2) X(Sp3) X(Sp4) X(Sp5) X(Sp6) X(Sp7) X(Sp8) \
    X(Sp9) X(W) X(Wx) X(Wp) X(W1) X(W2) X(W3) X(W4) X(W5) X(W6) X(W7) X(W8) X(W9) X(V) X(V1) X(V2) X(V3) \
    X(V4) X(V5) X(V6) X(V7) X(V8) X(V9) X(S) X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S9)

enum class EColorCode : int32_t
{
#define JASTREL_COLOR_CODE_ENUMERATOR(name) name,
    JASTREL_COLOR_CODES(JASTREL_COLOR_CODE_ENUMERATOR)
#undef JASTREL_COLOR_CODE_ENUMERATOR
};

template <>
struct EnumHelper::EnumNameTable<EColorCode>
{
#define JASTREL_COLOR_CODE_NAME(name) #name,
    static constexpr const char* Names[] = {JASTREL_COLOR_CODES(JASTREL_COLOR_CODE_NAME)};
#undef JASTREL_COLOR_CODE_NAME
};
static_assert(std::size(EnumHelper::EnumNameTable<EColorCode>::Names) == 81, "81 colour codes, None to S9");
