#pragma once
// A queue of pointers that owns what it holds: clear() and the destructor delete every element still
// listed (through its virtual destructor). Elements popped by a caller belong to that caller.
#include <list>

#include "CRyxQueue.h"

template <class T>
class CRyxPtrQueue : public CRyxQueue<T*>
{
public:
    explicit CRyxPtrQueue(int capacity) : CRyxQueue<T*>(capacity) {}

    ~CRyxPtrQueue() override
    {
        std::list<T*> held;
        this->list_take(held);
        for (T* element : held)
            delete element;
    }

protected:
    void value_release(T*& element) override
    {
        delete element;
        element = nullptr;
    }
};
