#pragma once
// One line of a text table: cells split on tabs, consumed left to right by Pull. Each pull reads
// the cell at m_iPullIndex as the field's type and moves on by one; an array cell is split on
// ",". An empty or missing cell reads as 0, false, "" or an empty array. Cells that cannot be
// read are noted in Errors with their column and leave the field at its default; so is a cell
// that is not well-formed UTF-8 text.
#include "core/config/ConfigArray.h"

#include <string>
#include <string_view>
#include <vector>

class DataRow {
public:
    // line: the line number in the file, for messages.
    explicit DataRow(std::string_view data, int line = 0);

    void Pull(int& value);
    void Pull(float& value);
    void Pull(bool& value);
    void Pull(std::string& value);
    void Pull(ConfigArray<int>& value);
    void Pull(ConfigArray<float>& value);

    struct Error {
        int Column; // 1-based
        std::string Message;
    };

    int m_iPullIndex = 0;
    int Line = 0;
    std::vector<std::string> Cells;
    std::vector<Error> Errors;

private:
    // The next cell (empty past the last one), trimmed of spaces.
    std::string_view Next();
    void Fail(std::string_view cell, std::string_view what);
    template <class T>
    void PullNumber(T& value, const char* what);
    template <class T>
    void PullArray(ConfigArray<T>& value, const char* what);
};
