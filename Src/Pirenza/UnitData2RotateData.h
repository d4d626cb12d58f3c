#pragma once
// Unit-data rotation chain of a colour group (Lo-family data procedures): over the group's unit pools
// it runs the preparation thread and one rotation stage per pool, hardware for kinds 11 and 13,
// software for kinds 12 and 14, and offers the rotation stages' output pools. No thread of its own;
// used from one thread.
#include <memory>
#include <vector>

class CBandDataQueueBuffer;
class UnitDataPrepare;
class URotate_Hardware;
class URotate_Software;

class UnitData2RotateData
{
public:
    struct SInParam
    {
        std::vector<CBandDataQueueBuffer*> inputs; // not owned
    };

    UnitData2RotateData();
    // Deletes the stages; each stage's own destructor stops and joins its thread.
    ~UnitData2RotateData();
    UnitData2RotateData(const UnitData2RotateData&) = delete;
    UnitData2RotateData& operator=(const UnitData2RotateData&) = delete;

    // True when the data-procedure kind of the settings is 11 to 14.
    static bool need_create();

    // Builds and starts the chain; "failure" and false for a kind other than 11 to 14, an empty pool
    // list, or a stage that cannot be made (what was made stays until the destructor).
    bool Create(const SInParam& param);
    // The hardware rotations' pools, else the software rotations'; false when neither exists.
    bool OutputProcessor_Get(std::vector<CBandDataQueueBuffer*>& out) const;
    void Stop();
    bool Wait_Exit(unsigned ms);

private:
    bool URotate_Hardware_Create();
    bool URotate_Software_Create();

    SInParam m_inParam;
    std::unique_ptr<UnitDataPrepare> m_prepare;
    std::unique_ptr<std::vector<std::unique_ptr<URotate_Hardware>>> m_rotateHardwareList;
    std::unique_ptr<std::vector<std::unique_ptr<URotate_Software>>> m_rotateSoftwareList;
};
