#include "platform/sql/HeapLimit.h"

#include <sqlite3.h>

HeapLimit::HeapLimit(qint64 room)
    // Setting the hard limit lowers the soft one too, so both are given back.
    : previousSoft(sqlite3_soft_heap_limit64(-1)),
      previousHard(sqlite3_hard_heap_limit64(sqlite3_memory_used() + room))
{
}

HeapLimit::~HeapLimit()
{
    sqlite3_hard_heap_limit64(previousHard);
    sqlite3_soft_heap_limit64(previousSoft);
}

bool HeapLimit::Is_Over(const Failure& failure)
{
    return failure.number == SQLITE_NOMEM;
}
