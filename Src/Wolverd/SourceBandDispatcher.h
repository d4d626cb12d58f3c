#pragma once
// Hands every source band of a colour group to one queue per colour ("SourceBandDispatcher"), shared by
// every colour reader. With jump-white-in-Y it drops the all-zero image rows in front of the job's first
// ink and publishes their count once per job (also when the whole job is empty); after the last image
// band it sends the job's annotation band as further source bands, each annotation line on every colour
// plane of its row.
//
// An image band goes out as itself, lent: the shares point at the source stage's band, and the last
// share to go gives the band back to the source stage. The road so holds one source band where a clone
// would hold two (the source band is its largest band): the source stage reads the next band while the
// later stages work on what the colour readers made of the last. An annotation band, made here, goes out
// in a clone of its own (kept for the next one).
//
// Flow control: a band goes out only while some colour queue is empty and every queue has room, which
// bounds the memory the queues hold. The queues are tested without waiting; while every queue holds a
// band the dispatcher polls their counts every millisecond and goes on as soon as one runs dry. A band
// still lent when the dispatcher ends is freed by its last share.
#include <cstdint>
#include <memory>
#include <vector>

#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CRyxPtrQueue.h"
#include "CustomThreadBase.h"
#include "ExpandBuffer.h"

// A colour's input: heap-allocated shares of dispatched source bands; the reader that pops an element
// deletes it after use, and the last share frees the band.
using SourceBandQueue = CRyxPtrQueue<std::shared_ptr<CBandData>>;

class SourceBandDispatcher : public CustomThreadBase
{
public:
    struct SInParam
    {
        CBandDataQueueBuffer* inputProcessor = nullptr; // the source stage's pool; not owned
        int32_t outputCount = 0;                        // colours of the group, at least 1
        int32_t bandLineCount = 0;                      // most image rows per annotation band, at least 1
        int32_t srcColorCount = 0;                      // colour planes per image row
        bool jumpWhite_Y = false;                       // drop the empty rows at the job start
    };

    static constexpr int kQueueCapacity = 256;

    SourceBandDispatcher();
    // Stops and joins the thread, then frees a held band and the queues with the shares they hold.
    ~SourceBandDispatcher() override;

    bool Create(const SInParam& param);
    // Throws std::out_of_range for an index outside 0 .. outputCount - 1.
    SourceBandQueue* OutputProcessor_Get(int index);
    const SInParam& SourceBandDispatcherParam_Get() const { return m_param; }

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Init_Param(const SInParam& param);
    bool OutputProcessor_Create();
    void OutputProcessor_Release();
    bool Input_Release();
    bool Input_Complete();
    // 1 band kept and dispatched, 0 band dropped (all zero), -1 failure.
    int CheckEmptyData_Process();
    // true when some queue is empty (go on); false to stay.
    bool Judge_Output_Any_Empty();
    bool Judge_Output_ExistBuffer();
    // False (logged) for a band whose valid bytes do not lie in its buffer.
    static bool Band_Check(const CBandData& band);
    // Lends the held source band to every queue; it is the shares' from then on.
    bool Output_Lend();
    // Hands an annotation band's bytes on in a clone; the band keeps the clone's former buffer, emptied.
    bool Output_Data(CBandData& band);
    bool Output_Shares(const std::shared_ptr<CBandData>& band);
    // Moves the band's buffer into a recycled or new band with its geometry and attributes, and the
    // clone's former buffer into the band with no valid bytes: the bytes are not copied, and the stage
    // that fills the band next prepares it anew.
    static void Band_Hand(CBandData& band, CBandData& clone);
    bool Annotation_Process();

    int m_processState = 0;
    SInParam m_param;
    CBandData* m_curBand = nullptr;
    std::vector<std::unique_ptr<SourceBandQueue>> m_outputList;
    int m_annotationLineIndex = 0;
    int m_emptyLineCount = 0;
    ExpandBuffer m_trimBuffer;
    // Annotation clones whose last share was released, kept for the next band so that their bytes are
    // not allocated and faulted in anew; shared with the shares' deleters, which may outlive the
    // dispatcher.
    class CCloneRecycler;
    std::shared_ptr<CCloneRecycler> m_recycler;
    // The way back of the lent source bands, shared with the shares' deleters.
    class CLend;
    std::shared_ptr<CLend> m_lend;
};
