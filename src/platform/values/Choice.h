#pragma once

#include <QString>

/// An entry of a drop-down list.
struct Choice {
    QString text;
    int id = 0;

    friend bool operator==(const Choice&, const Choice&) = default;
};
