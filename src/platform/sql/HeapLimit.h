#pragma once

#include "platform/values/Failure.h"

/// While it lives, the engine may take at most `room` bytes on top of what it has when it begins, on every
/// connection of the process, and a statement that would need more fails. The limits that were in force come
/// back when it ends.
class HeapLimit {
public:
    explicit HeapLimit(qint64 room);
    HeapLimit(const HeapLimit&) = delete;
    HeapLimit& operator=(const HeapLimit&) = delete;
    ~HeapLimit();

    /// Whether the failure is that of a statement that needed more memory than the engine was given.
    [[nodiscard]] static bool Is_Over(const Failure& failure);

private:
    qint64 previousSoft;
    qint64 previousHard;
};
