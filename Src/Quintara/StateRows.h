#pragma once
// The rows of a table-driven machine (the Ve senders' and the colour-group threads'), a Row having an
// int state and an array next of successor states: one slot per state number, so a loop finds its row
// without a search. Of two rows with one number the first counts.
#include <cstddef>
#include <span>
#include <vector>

template <class Row>
class StateRows
{
public:
    explicit StateRows(std::span<const Row> table)
    {
        int highest = 0;
        for (const Row& row : table)
            highest = row.state > highest ? row.state : highest;
        m_byState.assign(static_cast<size_t>(highest) + 1, nullptr);
        for (const Row& row : table)
            if (row.state >= 0 && m_byState[static_cast<size_t>(row.state)] == nullptr)
                m_byState[static_cast<size_t>(row.state)] = &row;
    }

    // The row of state; null where the table has none.
    const Row* Find(int state) const
    {
        if (state < 0 || static_cast<size_t>(state) >= m_byState.size())
            return nullptr;
        return m_byState[static_cast<size_t>(state)];
    }

    // The k-th successor of row; none without a row or a slot k.
    static int Next(const Row* row, int k, int none)
    {
        if (row == nullptr || k < 0 || static_cast<size_t>(k) >= row->next.size())
            return none;
        return row->next[static_cast<size_t>(k)];
    }

private:
    std::vector<const Row*> m_byState;
};
