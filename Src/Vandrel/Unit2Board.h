#pragma once
// The line generation of board bands: the lines of a board band are cut into ranges of
// min(100, lines / threads) lines (at least 1; a quarter of that for a band others may join) that a set
// of line threads take from a pool of 20 ranges.
// One object serves a whole generator run: Create starts the line threads once, GenerateBandData deals
// one board band's ranges on the caller's thread and returns when every range is mapped, Release (or the
// destructor) ends and joins the line threads. The output equals a plain one-thread mapping.
//
// A band fails ("failure", false) when a line thread fails (a map's refusal included) or when every
// line thread has ended with ranges left; the dealer never waits for ranges nobody takes.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Unit2Board_Line.h"

class CBandData;
class CPrintUnitDataMap_Base;

class Unit2Board
{
public:
    using SItemParam = Unit2Board_Line::SItemParam;
    static constexpr int kRangeCount = 20;
    static constexpr int kMaxLinesPerItem = 100;

    Unit2Board();
    // Ends and joins the line threads first.
    ~Unit2Board();
    Unit2Board(const Unit2Board&) = delete;
    Unit2Board& operator=(const Unit2Board&) = delete;

    // Once per generator run: the range pool "CUnit2Board" and threadCount line threads (below 1 counts
    // as 1) on the data map (borrowed; it must outlive Release). False with "failure" when the pool or a
    // thread cannot be made (the threads made so far are ended by Release).
    bool Create(int threadCount, const CPrintUnitDataMap_Base& dataMap);
    // Once per board band: maps line n of every mappable unit band (not null, MapId not negative, width
    // above 0; bands marked empty included) into line n of outputBand, over the first mappable band's
    // height. No mappable band: the board band stays blank and the result is true. A mappable band
    // shorter than that height or with fewer bytes than its geometry, or a board band with fewer
    // lines, fails before anything is written.
    // lines >= 0: the band set's height instead (a part of the set mapped apart, whose first band need
    // not be the set's first; every band must have as many lines). clearLines: each range zeroes its
    // board lines before it maps them, so that a board band made uncleared is cleared by all the line
    // threads instead of one (with no mappable band the lines are still cleared).
    // join: unit bands that come while the band is in flight, asked for whenever Join_Wake was called
    // (and once when every range is dealt); each joins the band as the first ones would (a band not
    // mappable is left out; one that does not fit the lines fails the band) and is mapped into the same
    // board band: ranges taken after it came map it with the others, those mapped before map it apart.
    // Its ranges are then a quarter of the usual size, so that more of them are taken after a join.
    using JoinFn = std::function<std::vector<CBandData*>()>;
    bool GenerateBandData(const std::vector<CBandData*>& unitDataList, CBandData& outputBand, int lines = -1,
                          bool clearLines = false, const JoinFn& join = JoinFn());
    // Asks a band with a join in flight to look for bands that came; any thread.
    void Join_Wake();
    // Ends and joins the line threads; true when all ended. Safe to call twice.
    bool Release();

    // Lines per range for a band of totalLines lines on threadCount threads.
    static int LinesPerItem_Get(int totalLines, int threadCount);
    // A unit band the line generation maps: not null, MapId not negative, width above 0.
    static bool Mappable(const CBandData* band);
    int ThreadCount_Get() const { return static_cast<int>(m_lineGenerator_list.size()); }
    // Test hook: sees every range as the dealer hands it out, on the dealer's thread.
    void DealHook_Set(std::function<void(const SItemParam&)> hook) { m_dealHook = std::move(hook); }

private:
    friend class Unit2Board_Line;

    bool Create_SrcData();
    bool Create_LineGenerator(int count);
    bool Release_LineGenerator();
    bool Initialize(const std::vector<CBandData*>& unitDataList, CBandData& outputBand, int lines, bool clearLines);
    bool AddSourceLine();
    // Deals one range (a copy of `range` into a free pool element); waits for a free one, taking joins
    // meanwhile.
    bool AddRange(const SItemParam& range);
    // Asks the join for bands and lists those that join; false (the band failed) when one does not fit.
    bool Join_Take();
    // With a join: deals, for every range mapped before bands joined, those bands over its lines, until
    // every range is back with every band listed.
    bool Join_Run();
    bool Band_Fits(const CBandData& band) const;
    void Join_Set(const JoinFn* join);
    bool Last_Procedure();

    // Line-thread side: the unit bands a range maps (writes down unitEnd when it was -1).
    std::vector<const CBandData*> Units_Take(SItemParam& range) const;
    CBandData& OutputBand() const { return *m_outputBand; }
    bool BandFailed() const;
    // A range has been mapped (ok, what it mapped in `done`) or failed and is back in the pool's empty list.
    void Range_Done(bool ok, const SItemParam* done = nullptr);
    // A line thread has ended (after its Finally).
    void Line_Ended();

    std::vector<std::unique_ptr<Unit2Board_Line>> m_lineGenerator_list;
    std::unique_ptr<Unit2Board_Line::RangePool> m_srcData;
    const CPrintUnitDataMap_Base* m_dataMap = nullptr;
    CBandData* m_outputBand = nullptr;
    int m_nextLine = 0;
    int m_linesPerItem = 1;
    int m_totalLines = 0;
    bool m_clearLines = false;
    std::function<void(const SItemParam&)> m_dealHook;

    // Shared with the line threads, under m_mutex.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_rangesOut = 0;                          // dealt and not yet back
    std::vector<const CBandData*> m_unitDataList; // grows only by a join while the band is in flight
    const JoinFn* m_join = nullptr;               // the band in progress's, or null
    bool m_joinWake = false;
    std::vector<SItemParam> m_rangesMapped; // with a join: the ranges back, with the units they have
    uint64_t m_rangesBack = 0;              // counts Range_Done, so the dealer sees every return
    int m_linesAlive = 0;                   // line threads that have not ended
    bool m_bandFailed = false;
};
