#pragma once
// The move editors of the axes whose steps are in millimetres (X, Y, Z): the record's style, distance
// and target shown and written back; a record of another class is refused.
#include "CCustomBoostLog.h"
#include "IPwcBase_Control.h"
#include "PwcMove_Base.h"

template <class TRecord> class PwcMove_mm_Editor : public PwcMove_Base, public IPwcBase_Control
{
public:
    bool Param_Get(PWCParam_Base* record) override
    {
        KLOG_SCOPE();
        auto* move = dynamic_cast<TRecord*>(record);
        if (move == nullptr)
        {
            KLOG(Error) << "failure: not a record of this move";
            return false;
        }
        move->m_moveStyle = MoveStyle_Get();
        move->m_distance_mm = Distance_mm();
        move->m_targetPos_mm = Target_mm();
        return true;
    }
    bool Param_Set(const PWCParam_Base* record) override
    {
        KLOG_SCOPE();
        const auto* move = dynamic_cast<const TRecord*>(record);
        if (move == nullptr)
        {
            KLOG(Error) << "failure: not a record of this move";
            return false;
        }
        MoveStyle_Show(move->moveStyle());
        Lengths_Show(move->distance_mm(), move->targetPos_mm());
        return true;
    }

protected:
    PwcMove_mm_Editor(QWidget* parent, Qt::WindowFlags flags, double distanceMin)
        : PwcMove_Base(parent, flags, TRecord::Type_Value, false, distanceMin)
    {
    }
};
