/*
 * Counts the dots of a raster file per colour on a background thread and serves the totals to two
 * sets of static methods through one shared engine. A start clears the old result, opens the file
 * on the caller's thread and hands the reader to the run. The run goes through the file once per
 * colour in bands of lines, adding up dots and posting progress. Its outcome is stored under a
 * mutex before the end message goes out, and the result methods work on a copy of it, failing
 * while it is empty.
 */
#include "RFIQ_Helper.h"

#include <atomic>
#include <bit>
#include <memory>
#include <mutex>
#include <optional>

#include "CAutoRipParserPlug.h"
#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CRipParserPlug_Base.h"
#include "CSingleRunThread.h"

using SInkQuantity = CalculateInkQuantity_Sub::SInkQuantity;

namespace
{
// Lines read at once: an abort is seen after at most this many.
constexpr int InkCount_BandLines = 16;

// The result of a run that ended whole.
struct SInkResult
{
    int32_t bitsPerPixel = 0;
    std::vector<std::pair<EColorCode, SInkQuantity>> colours;

    // Sums over the colours are built at each call, starting from zeros, so a result without
    // colours gives four zero counts.
    SInkQuantity All() const
    {
        SInkQuantity all;
        for (const auto& [code, q] : colours)
        {
            all.q0 += q.q0;
            all.q1 += q.q1;
            all.q2 += q.q2;
            all.q3 += q.q3;
        }
        return all;
    }
};

// Adds the dots of one band's rows, the line padding past the width left out.
void Band_Count(const CBandData& band, int32_t bitsPerPixel, SInkQuantity& q)
{
    // Widened to 64 bits before multiplying. A width of 13 at 2 bits makes 26 bits: 3 full bytes
    // and 2 rest bits.
    const int64_t bits = int64_t(band.Width()) * bitsPerPixel;
    const int64_t fullBytes = bits / 8;
    const int restBits = int(bits % 8);
    for (int row = 0; row < band.Height(); ++row)
    {
        const uint8_t* line = band.m_buffer + int64_t(row) * band.BytesPerLine();
        auto add = [&](uint8_t byte) {
            if (bitsPerPixel == 1)
            {
                q.q0 += std::popcount(byte);
                return;
            }
            // Each pixel's high and low bit side by side: value 3 both, 2 high only, 1 low only.
            const unsigned high = (byte >> 1) & 0x55u;
            const unsigned low = byte & 0x55u;
            // Masking with 0x55 leaves one bit per pixel, so each popcount counts pixels. Byte
            // 0xE4 holds the pixels 3, 2, 1, 0: high is 0x50 and low 0x44, which gives 0x40, 0x10
            // and 0x04, one dot for each level. Pixels of value 0 are counted nowhere.
            q.q3 += std::popcount(high & low);
            q.q2 += std::popcount(high & ~low & 0x55u);
            q.q1 += std::popcount(~high & low & 0x55u);
        };
        for (int64_t b = 0; b < fullBytes; ++b)
            add(line[b]);
        // The first pixels sit in the top bits, so the mask keeps the top restBits: for 2 rest
        // bits 0xFF00 >> 2 is 0x3FC0, whose low byte 0xC0 keeps one two-bit pixel.
        if (restBits != 0)
            add(static_cast<uint8_t>(line[fullBytes] & (0xFF00u >> restBits)));
    }
}

class CInkEngine
{
public:
    static CInkEngine& Instance_Get()
    {
        // The bus is made first, so that it outlives this object at the end of the process.
        static const bool bus = CM_Helper::Initialize();
        (void)bus;
        static CInkEngine engine;
        return engine;
    }

    bool Start(const std::wstring& path)
    {
        KLOG_SCOPE();
        if (m_run.IsRunning())
        {
            KLOG(Error) << "failure: an ink quantity run is going on";
            return false;
        }
        // Cleared before the file is opened, so that a file that fails to open leaves no result of
        // an earlier one behind.
        Result_Set(std::nullopt);
        auto reader = std::make_shared<CAutoRipParserPlug>();
        if (!reader->Open(path))
        {
            KLOG(Error) << "failure: no raster reader opens the file";
            return false;
        }
        // Another thread may have started a run since the check above, so this return value
        // decides. The lambda shares ownership of the reader, which must outlive this call because
        // the run reads from it.
        if (!m_run.Start([this, reader](CSingleRunThread& run) { Run(run, *reader); }))
        {
            KLOG(Error) << "failure: an ink quantity run is going on";
            return false;
        }
        return true;
    }

    CSingleRunThread& Run_Get() { return m_run; }

    // Returns a copy made under the lock, so a caller can go through the colours while a new start
    // clears the stored result.
    std::optional<SInkResult> Result()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_result;
    }

    void Result_Set(std::optional<SInkResult> result)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_result = std::move(result);
    }

private:
    CInkEngine() = default;

    static void Progress_Post(float share)
    {
        CM_Helper::post_message(EBrannochId::Progress_Value, &share, sizeof(share));
    }

    // Counts every colour of the file; nullopt when the run did not end whole.
    static std::optional<SInkResult> Count(CSingleRunThread& run, CAutoRipParserPlug& reader)
    {
        KLOG_SCOPE();
        if (!run.Hold_Pass())
            return std::nullopt;
        CRipParserPlug_Base& plug = reader.ParserPlug();
        SInkResult result;
        result.bitsPerPixel = plug.JobInfo().BitsPerPixel;
        // Band_Count knows only these two pixel layouts and would take any other depth for two
        // bits.
        if (result.bitsPerPixel != 1 && result.bitsPerPixel != 2)
        {
            KLOG(Error) << "failure: no dot sizes for " << result.bitsPerPixel << " bits per pixel";
            return std::nullopt;
        }
        const int height = plug.JobInfo().Height;
        const std::vector<EColorCode> colours = plug.ColorCode_list();
        // Zero when the file has no lines or no colours. The division by it below is then never
        // reached, as the inner loop does not run.
        const int64_t total = int64_t(height) * int64_t(colours.size());
        int64_t done = 0;
        int64_t posted = 0;
        CBandData band;
        for (const EColorCode colour : colours)
        {
            SInkQuantity q;
            // Bands are read forward only, so each colour has to begin again at the first line.
            if (!plug.CurLineIndex(0))
            {
                KLOG(Error) << "failure: back to the first line";
                return std::nullopt;
            }
            for (int line = 0; line < height;)
            {
                if (run.Stopping())
                {
                    KLOG(Info) << "ink quantity run aborted";
                    return std::nullopt;
                }
                // The last band may be shorter: a height of 40 is read as 16, 16 and 8 lines.
                const int lines = std::min(InkCount_BandLines, height - line);
                if (!plug.BandData_Read_Forward(colour, lines, band))
                {
                    KLOG(Error) << "failure: read lines " << line << " to " << line + lines;
                    return std::nullopt;
                }
                Band_Count(band, result.bitsPerPixel, q);
                line += lines;
                done += lines;
                // Whole percents are compared, so a post goes out only when that number grows.
                // With a total of 4000, 32 lines give 0 and post nothing, while 48 lines give 1
                // and post 1.2.
                if (done * 100 / total > posted)
                {
                    posted = done * 100 / total;
                    Progress_Post(float(double(done) * 100.0 / double(total)));
                }
            }
            result.colours.emplace_back(colour, q);
        }
        // The last band brings posted to 100, so this post is left for a file without lines or
        // colours, which still ends with an empty result.
        if (posted < 100)
            Progress_Post(100.0f);
        return result;
    }

    void Run(CSingleRunThread& run, CAutoRipParserPlug& reader)
    {
        KLOG_SCOPE();
        std::optional<SInkResult> result;
        // An exception becomes a run without a result, so that the store and the end message below
        // still follow.
        try
        {
            result = Count(run, reader);
        }
        catch (const std::exception& error)
        {
            KLOG(Error) << "failure: ink quantity run: " << error.what();
            result.reset();
        }
        Result_Set(std::move(result));
        // The end is told once the result is in place, so that whoever hears it can read it, and before
        // the run counts as ended, so that whoever waits for that end has heard it.
        CM_Helper::post_message(EBrannochId::InkQuantity_End, nullptr, 0);
    }

    std::mutex m_mutex;
    std::optional<SInkResult> m_result;
    // Last: its thread is joined before the members it touches go.
    CSingleRunThread m_run;
};
} // namespace

bool RFIQ_Helper::S1_CalInk_Start(const std::wstring& path)
{
    return CInkEngine::Instance_Get().Start(path);
}

bool RFIQ_Helper::S1_CalInk_IsRunning()
{
    return CInkEngine::Instance_Get().Run_Get().IsRunning();
}

bool RFIQ_Helper::S1_CalInk_Abort()
{
    CInkEngine::Instance_Get().Run_Get().Stop();
    return true;
}

bool RFIQ_Helper::S1_Result_InkQuantity_all(SInkQuantity& quantity)
{
    KLOG_SCOPE();
    const auto result = CInkEngine::Instance_Get().Result();
    if (!result)
    {
        KLOG(Error) << "failure: no ink quantity result";
        return false;
    }
    quantity = result->All();
    return true;
}

bool RFIQ_Helper::S1_Result_InkQuantity_color(EColorCode colour, SInkQuantity& quantity)
{
    KLOG_SCOPE();
    const auto result = CInkEngine::Instance_Get().Result();
    if (result)
    {
        // Goes by the first entry of the colour. Without a match it falls through to the same
        // failure as a missing result.
        for (const auto& [code, q] : result->colours)
        {
            if (code == colour)
            {
                quantity = q;
                return true;
            }
        }
    }
    KLOG(Error) << "failure: no ink quantity result for colour " << EnumHelper::Enum2String_Eng(colour);
    return false;
}

bool RFIQ_Helper::CalInk_Start(const wchar_t* path, int)
{
    KLOG_SCOPE();
    // Checked here because the conversion to std::wstring below must not be given a null pointer.
    if (path == nullptr)
    {
        KLOG(Error) << "failure: no file path";
        return false;
    }
    return CInkEngine::Instance_Get().Start(path);
}

bool RFIQ_Helper::CalInk_WaitExit(unsigned int ms)
{
    return CInkEngine::Instance_Get().Run_Get().WaitExit(ms);
}

namespace
{
std::atomic<int> RFIQ_Helper_AbortCount{0};
std::atomic<bool> RFIQ_Helper_AbortIgnored{false};
} // namespace

bool RFIQ_Helper::CalInk_Abort()
{
    // Counted before the ignore flag is looked at, so ignored aborts count too.
    RFIQ_Helper_AbortCount.fetch_add(1);
    if (RFIQ_Helper_AbortIgnored.load())
        return true;
    return S1_CalInk_Abort();
}

int RFIQ_Helper::CalInk_Abort_Test_Count()
{
    return RFIQ_Helper_AbortCount.load();
}

void RFIQ_Helper::CalInk_Abort_Test_Ignore(bool ignore)
{
    RFIQ_Helper_AbortIgnored.store(ignore);
}

bool RFIQ_Helper::CalInk_Result(SCalculateInkQuantity& result)
{
    KLOG_SCOPE();
    const auto counted = CInkEngine::Instance_Get().Result();
    if (!counted)
    {
        KLOG(Error) << "failure: no ink quantity result";
        return false;
    }
    const SInkQuantity all = counted->All();
    // Filled apart and assigned at the end, so the counts that do not belong to the kind are 0
    // whatever the caller's struct held before.
    SCalculateInkQuantity out;
    if (counted->bitsPerPixel == 1)
    {
        out.kind = 1;
        out.dotCount = all.q0;
    }
    else
    {
        out.kind = 2;
        out.dotCount_1 = all.q1;
        out.dotCount_2 = all.q2;
        out.dotCount_3 = all.q3;
    }
    result = out;
    return true;
}

void RFIQ_Helper::Hold_Test_Set(bool hold)
{
    CInkEngine::Instance_Get().Run_Get().Hold_Set(hold);
}

bool RFIQ_Helper::Hold_Test_WaitReached(unsigned int ms)
{
    return CInkEngine::Instance_Get().Run_Get().Hold_WaitReached(ms);
}

// Stores directly, without a run, progress or an end message. The next start that is not refused
// for a running one clears it again.
void RFIQ_Helper::Result_Test_Set(int32_t bitsPerPixel, const std::vector<std::pair<EColorCode, SInkQuantity>>& colours)
{
    CInkEngine::Instance_Get().Result_Set(SInkResult{bitsPerPixel, colours});
}
