#pragma once
// What the RIP library's messages share beyond their base: a missing own file is no error when read,
// and the save rule of their setters.
#include "CCustomBoostLog.h"
#include "JsonSerialize_Base_boost.h"
#include "JsonSerialize_Base_boost_ptree.h"
#include "JsonSerialize_Base_nlohmann.h"
#include "RipJsonAdapter.h"

template <class TBase>
class RipJsonMessage_T : public TBase
{
protected:
    bool AllowAbsentFile() const override { return true; }

    // With save, the message writes itself to its own file; a false from that is logged in the
    // setter's scope and returned, the new value staying stored.
    bool Message_Save(bool save) const
    {
        if (!save || this->Serialize())
            return true;
        KLOG(Error) << "failure: save the message to its own file";
        return false;
    }
};
