// Random unit lines of every slot mapped into one board line, read back bit by bit through a decoder
// written from the placement rules (not from the tables): every board bit is either the bit of the
// unit and source pixel that owns it, or zero. Also: one map shared by eight line threads.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "MapKernels.h"
#include "MapTestHelpers.h"

using namespace maptest;

namespace
{
using Bytes = std::vector<uint8_t>;

// The unit and source bit that a board bit takes, or nothing (the bit stays zero).
struct SOwner
{
    int mapId;
    int64_t srcBit;
};
using Decoder = std::function<std::optional<SOwner>(int64_t boardBit)>;

struct SCase
{
    std::string name;
    SWords words;
    int bitsPerPixel;
    EDotSizeMode mode;
    int pixels;             // unit width n
    int unitDir;
    std::vector<int> mapIds; // the units mapped (every slot the style has for this W)
    std::function<Decoder(const SCase&, int64_t boardBytes, int bitCount)> decoder;
};

int Bit(const Bytes& bytes, int64_t bit)
{
    return (bytes[bit / 8] >> (7 - bit % 8)) & 1;
}

std::vector<int> Range(int count)
{
    std::vector<int> ids(count);
    for (int i = 0; i < count; ++i)
        ids[i] = i;
    return ids;
}

// Frame-slot style 5: frame F (one per pixel) of W bits, slot i holding the b bits of pixel F.
Decoder Decode_5(const SCase& c, int64_t, int)
{
    const int W = c.words.W, b = c.bitsPerPixel;
    return [=](int64_t P) -> std::optional<SOwner> {
        const int64_t F = P / W, t = P % W;
        if (F >= c.pixels || t / b >= W / b)
            return std::nullopt;
        return SOwner{static_cast<int>(t / b), F * b + t % b};
    };
}
// Style 1: inside each byte of a frame the lowest unit takes the least significant bit.
Decoder Decode_1(const SCase& c, int64_t, int)
{
    return [=](int64_t P) -> std::optional<SOwner> {
        const int64_t F = P / 16, t = P % 16;
        if (F >= c.pixels)
            return std::nullopt;
        return SOwner{static_cast<int>((t / 8) * 8 + 7 - t % 8), F};
    };
}
// Style 2: slot j is positions 2j (set for middle and big dots) and 2j + 1 (small and big).
Decoder Decode_2(const SCase& c, int64_t, int)
{
    const int W = c.words.W;
    const int mode = static_cast<int>(c.mode);
    return [=](int64_t P) -> std::optional<SOwner> {
        const int64_t F = P / W, t = P % W;
        const int j = static_cast<int>(t / 2);
        const bool first = t % 2 == 0;
        if (F >= c.pixels || j >= W / 2 || !(first ? (mode & 2) : (mode & 1)))
            return std::nullopt;
        return SOwner{j, F};
    };
}
// Style 8: halves of h bytes, even pixels first; per source byte two frames of 2W bits, unit i at
// positions 2i and 2i + 1, the first two pixels of a parity in the first frame.
Decoder Decode_8(const SCase& c, int64_t boardBytes, int bitCount)
{
    const int64_t W = c.words.W;
    const int64_t halfBits = boardBytes / 2 * 8;
    return [=](int64_t P) -> std::optional<SOwner> {
        if (P >= 2 * halfBits)
            return std::nullopt;
        const int64_t parity = P / halfBits, Q = P % halfBits;
        const int64_t k = Q / (4 * W), r = Q % (4 * W);
        const int64_t g = r / (2 * W), u = r % (2 * W);
        const int64_t pixel = 8 * k + 2 * (g * 2 + u % 2) + parity;
        if (pixel >= bitCount)
            return std::nullopt;
        return SOwner{static_cast<int>(u / 2), pixel};
    };
}
// Style 03: slot t of frame F: group t div 32, segment slot (t mod 32) div 8, unit 8 group + t mod 8.
Decoder Decode_03(const SCase& c, int64_t, int)
{
    const int W = c.words.W;
    return [=](int64_t P) -> std::optional<SOwner> {
        const int64_t F = P / W, t = P % W;
        if (F >= 100)
            return std::nullopt;
        const int slot = static_cast<int>((t % 32) / 8);
        const int s = c.unitDir == 2 ? slot : 3 - slot;
        return SOwner{static_cast<int>((t / 32) * 8 + t % 8), 100 * s + F};
    };
}
// Style 03_01: rows of W bytes, column 4m + s; segments 0 and 2 take 13 whole source bytes from
// pixel 100s, segments 1 and 3 their 100 pixels and then zeros.
Decoder Decode_03_01(const SCase& c, int64_t, int)
{
    const int W = c.words.W;
    return [=](int64_t P) -> std::optional<SOwner> {
        const int64_t B = P / 8, j = P % 8, r = B / W, col = B % W;
        const int64_t x = 8 * r + j;
        const int s = static_cast<int>(col % 4);
        if (r > 12 || col / 4 >= W / 4 || (s % 2 == 1 && x >= 100))
            return std::nullopt;
        return SOwner{static_cast<int>(col / 4), 100 * s + x};
    };
}
// Style 03_02: rows of W bytes, column 2m + s holds the 25 bytes of pixels 200s onwards.
Decoder Decode_03_02(const SCase& c, int64_t, int)
{
    const int W = c.words.W;
    return [=](int64_t P) -> std::optional<SOwner> {
        const int64_t B = P / 8, r = B / W, col = B % W;
        if (r > 24 || col / 2 >= W / 2)
            return std::nullopt;
        return SOwner{static_cast<int>(col / 2), 200 * (col % 2) + 8 * r + P % 8};
    };
}
// Style 6: row k of W bytes holds byte k of every unit line in the unit's column.
Decoder Decode_6(const SCase& c, int64_t, int bitCount)
{
    const int W = c.words.W;
    return [=](int64_t P) -> std::optional<SOwner> {
        const int64_t B = P / 8, row = B / W;
        if (row >= (bitCount + 7) / 8)
            return std::nullopt;
        return SOwner{static_cast<int>(B % W), 8 * row + P % 8};
    };
}
// Style 7: rows 2k and 2k + 1 of W bytes hold the 2-bit dot sizes of source byte k's two nibbles.
Decoder Decode_7(const SCase& c, int64_t, int bitCount)
{
    const int W = c.words.W;
    const int mode = static_cast<int>(c.mode);
    return [=](int64_t P) -> std::optional<SOwner> {
        const int64_t B = P / 8, j = P % 8, R = B / W;
        const bool first = j % 2 == 0;
        if (R >= (2 * bitCount + 7) / 8 || !(first ? (mode & 2) : (mode & 1)))
            return std::nullopt;
        return SOwner{static_cast<int>(B % W), 8 * (R / 2) + 4 * (R % 2) + j / 2};
    };
}
// Lo1 and Lo2: unit m's B bytes at byte m x B.
Decoder Decode_Lo1(const SCase& c, int64_t, int bitCount)
{
    const int64_t B = bitCount / 8;
    const int W = c.words.W;
    return [=](int64_t P) -> std::optional<SOwner> {
        const int64_t byte = P / 8;
        if (byte / B >= W)
            return std::nullopt;
        return SOwner{static_cast<int>(byte / B), 8 * (byte % B) + P % 8};
    };
}
// Lo3: blocks of 2B bytes; in every 4 bytes the first word is unit m, the second unit m + W / 2.
Decoder Decode_Lo3(const SCase& c, int64_t, int bitCount)
{
    const int64_t B = bitCount / 8;
    const int W = c.words.W;
    return [=](int64_t P) -> std::optional<SOwner> {
        const int64_t byte = P / 8, block = byte / (2 * B), o = byte % (2 * B);
        const int64_t group = o / 4, pos = o % 4;
        if (block >= W / 2 || 2 * group + pos % 2 >= 2 * (B / 2))
            return std::nullopt;
        return SOwner{static_cast<int>(block + (pos / 2) * (W / 2)), 8 * (2 * group + pos % 2) + P % 8};
    };
}
// Lo4: blocks of 4B bytes; byte p of every 4 is unit m + p x W / 4.
Decoder Decode_Lo4(const SCase& c, int64_t, int bitCount)
{
    const int64_t B = bitCount / 8;
    const int W = c.words.W;
    return [=](int64_t P) -> std::optional<SOwner> {
        const int64_t byte = P / 8, block = byte / (4 * B), o = byte % (4 * B);
        if (block >= W / 4)
            return std::nullopt;
        return SOwner{static_cast<int>(block + (o % 4) * (W / 4)), 8 * (o / 4) + P % 8};
    };
}

std::vector<int> Ids_03(int W)
{
    std::vector<int> ids;
    for (int m = 0; m < W; ++m)
        if (m % 8 + 32 * (m / 8) + 24 < W)
            ids.push_back(m);
    return ids;
}

std::vector<SCase> Cases()
{
    const auto S = EDotSizeMode::_1_Small, M = EDotSizeMode::_2_Middle, G = EDotSizeMode::_3_Big;
    std::vector<SCase> cases;
    for (int W : {8, 16, 24, 32, 40, 64})
        for (int n : {64, 77, 150})
            cases.push_back({"style 5 1-bit W " + std::to_string(W) + " n " + std::to_string(n), {7, W, 1, 0}, 1, G, n,
                             2, Range(W), Decode_5});
    for (int W : {2, 16, 18, 64})
        cases.push_back({"style 5 2-bit W " + std::to_string(W), {7, W, 2, 2}, 2, G, 45, 2, Range(W / 2), Decode_5});
    cases.push_back({"style 5 W 128 (AVX2 width)", {7, 128, 1, 0}, 1, G, 40, 2, Range(128), Decode_5});
    cases.push_back({"style 1", {1, 16}, 1, G, 70, 2, Range(16), Decode_1});
    for (EDotSizeMode mode : {S, M, G})
        for (int W : {16, 7, 32})
            cases.push_back({"style 2 W " + std::to_string(W) + " mode " + std::to_string(int(mode)), {7, W, 2, 2}, 1,
                             mode, 37, 2, Range(W / 2), Decode_2});
    for (int W : {8, 16, 32, 64})
        for (int n : {64, 60, 100})
            cases.push_back({"style 8 W " + std::to_string(W) + " n " + std::to_string(n), {10, W}, 1, G, n, 2,
                             Range(W), Decode_8});
    for (int W : {32, 64, 96, 128})
        for (int dir : {1, 2})
            cases.push_back({"style 03 W " + std::to_string(W) + " dir " + std::to_string(dir), {3, W}, 1, G, 400, dir,
                             Ids_03(W), Decode_03});
    for (int W : {4, 16, 22})
        cases.push_back({"style 03_01 W " + std::to_string(W), {4, W}, 1, G, 400, 1, Range(W / 4), Decode_03_01});
    for (int W : {2, 16, 21})
        cases.push_back({"style 03_02 W " + std::to_string(W), {5, W}, 1, G, 400, 2, Range(W / 2), Decode_03_02});
    for (int W : {1, 2, 4, 8, 16, 24})
        for (int b : {1, 2})
            for (int n : {37, 160})
                cases.push_back({"style 6 W " + std::to_string(W) + " b " + std::to_string(b) + " n " +
                                     std::to_string(n),
                                 b == 1 ? SWords{8, W, 1, 0} : SWords{8, W, 2, 2}, b, S, n, 2, Range(W), Decode_6});
    for (EDotSizeMode mode : {S, M, G})
        for (int n : {36, 40})
            cases.push_back({"style 7 mode " + std::to_string(int(mode)) + " n " + std::to_string(n), {8, 5, 2, 2}, 1,
                             mode, n, 2, Range(5), Decode_7});
    for (int W : {1, 8, 16})
        cases.push_back({"Lo1 W " + std::to_string(W), {11, W}, 1, G, 40, 2, Range(W), Decode_Lo1});
    for (int W : {1, 8})
        cases.push_back({"Lo2 W " + std::to_string(W), {12, W}, 1, G, 16, 2, Range(W), Decode_Lo1});
    for (int W : {2, 8, 12})
        for (int n : {32, 40})
            cases.push_back({"Lo3 W " + std::to_string(W) + " n " + std::to_string(n), {13, W}, 1, G, n, 2, Range(W),
                             Decode_Lo3});
    for (int W : {4, 8, 20})
        cases.push_back({"Lo4 W " + std::to_string(W), {14, W}, 1, G, 24, 2, Range(W), Decode_Lo4});
    return cases;
}

// Random unit lines (padding bits zero) for the case's units.
std::vector<Bytes> Lines_Random(const SCase& c, std::mt19937& rng)
{
    const int bitCount = c.pixels * c.bitsPerPixel;
    std::vector<Bytes> lines;
    for (size_t u = 0; u < c.mapIds.size(); ++u)
    {
        Bytes line((bitCount + 7) / 8);
        for (auto& byte : line)
            byte = static_cast<uint8_t>(rng() % 4 == 0 ? 0 : rng()); // runs of zero bytes too
        if (bitCount % 8)
            line.back() &= static_cast<uint8_t>(0xFF00u >> (bitCount % 8));
        lines.push_back(line);
    }
    return lines;
}

void RoundTrip_Check(bool avx2)
{
    MapKernels::Avx2_Allow(avx2);
    std::mt19937 rng(7);
    for (const SCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        SMap m(c.words, c.bitsPerPixel, c.mode);
        ASSERT_NE(m.map, nullptr);
        const int bitCount = c.pixels * c.bitsPerPixel;
        const int boardBytes = BoardBytes(*m.map, c.pixels);
        ASSERT_GT(boardBytes, 0);
        void* scratch = m->CustomParam_Create();
        for (int round = 0; round < 3; ++round)
        {
            const std::vector<Bytes> lines = Lines_Random(c, rng);
            Bytes board(boardBytes, 0);
            for (size_t u = 0; u < lines.size(); ++u)
                ASSERT_TRUE(m->MapData_Line(SSrcBandDataParam(c.mapIds[u], c.unitDir, bitCount, scratch),
                                            lines[u].data(), board.data(), boardBytes))
                    << "unit " << c.mapIds[u];
            const Decoder decode = c.decoder(c, boardBytes, bitCount);
            std::vector<int> lineOf(c.mapIds.empty() ? 0 : c.mapIds.back() + 1, -1);
            for (size_t u = 0; u < c.mapIds.size(); ++u)
                lineOf[c.mapIds[u]] = static_cast<int>(u);
            std::vector<std::vector<bool>> seen(lines.size(), std::vector<bool>(bitCount, false));
            for (int64_t P = 0; P < int64_t{boardBytes} * 8; ++P)
            {
                const std::optional<SOwner> owner = decode(P);
                int expected = 0;
                if (owner && owner->mapId < static_cast<int>(lineOf.size()) && lineOf[owner->mapId] >= 0)
                {
                    const Bytes& line = lines[lineOf[owner->mapId]];
                    expected = owner->srcBit < static_cast<int64_t>(line.size()) * 8 ? Bit(line, owner->srcBit) : 0;
                    if (owner->srcBit < bitCount)
                        seen[lineOf[owner->mapId]][owner->srcBit] = true;
                }
                ASSERT_EQ(Bit(board, P), expected) << "board bit " << P;
            }
            // Every source bit the style places has a board bit (the expanding styles place only
            // the bits of their dot size, so all pixels show there too).
            // Lo3 places whole 16-bit words only.
            const int placed = c.words.kind == 13 ? bitCount / 16 * 16 : bitCount;
            for (size_t u = 0; u < lines.size(); ++u)
                for (int bit = 0; bit < placed; ++bit)
                    ASSERT_TRUE(seen[u][bit]) << "unit " << c.mapIds[u] << " bit " << bit;
        }
        m->CustomParam_Release(scratch);
    }
    MapKernels::Avx2_Allow(true);
}

TEST(RoundTrip, EveryStyleGivesBackEveryUnitLine)
{
    RoundTrip_Check(true);
}

TEST(RoundTrip, WithoutAvx2)
{
    RoundTrip_Check(false);
}

// One map shared by eight threads, each with its own scratch, on disjoint lines of one board band.
TEST(RoundTrip, EightLineThreadsShareOneMap)
{
    const SWords styles[] = {{7, 16, 1, 0}, {4, 16}, {3, 64}, {8, 16, 1, 0}};
    for (const SWords& words : styles)
    {
        SCOPED_TRACE("kind " + std::to_string(words.kind));
        SMap m(words);
        ASSERT_NE(m.map, nullptr);
        const int n = words.kind == 3 || words.kind == 4 ? 400 : 256;
        const int units = words.kind == 4 ? 4 : (words.kind == 3 ? 16 : 16);
        const int lines = 96;
        const int boardBytes = BoardBytes(*m.map, n);
        std::mt19937 rng(3);
        std::vector<Bytes> unitLines(static_cast<size_t>(units * lines), Bytes(n / 8));
        for (auto& line : unitLines)
            for (auto& byte : line)
                byte = static_cast<uint8_t>(rng());
        auto mapLines = [&](Bytes& band, int first, int step, bool& ok) {
            void* scratch = m->CustomParam_Create();
            for (int l = first; l < lines; l += step)
                for (int u = 0; u < units; ++u)
                    ok = m->MapData_Line(SSrcBandDataParam(u, 2, n, scratch), unitLines[l * units + u].data(),
                                         band.data() + static_cast<size_t>(l) * boardBytes, boardBytes) &&
                         ok;
            m->CustomParam_Release(scratch);
        };
        Bytes single(static_cast<size_t>(boardBytes) * lines, 0);
        bool singleOk = true;
        mapLines(single, 0, 1, singleOk);
        ASSERT_TRUE(singleOk);
        Bytes shared(single.size(), 0);
        bool ok[8] = {true, true, true, true, true, true, true, true};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&, t] { mapLines(shared, t, 8, ok[t]); });
        for (auto& thread : threads)
            thread.join();
        for (bool each : ok)
            EXPECT_TRUE(each);
        EXPECT_EQ(shared, single);
    }
}
} // namespace
