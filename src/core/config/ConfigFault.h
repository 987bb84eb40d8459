#pragma once
// One problem found in the configuration: where it is (file, line and column of a text table,
// or table, row and field of a decoded document) and what is wrong.
#include <string>

struct ConfigFault {
    std::string Where;
    std::string Message;

    std::string ToString() const { return Where + ": " + Message; }
};
