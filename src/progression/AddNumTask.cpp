/*
 * Builds the task's text by replacing each "*" with the coloured target, so a text with two of
 * them shows the target twice.
 */
#include "progression/AddNumTask.h"

std::string AddNumTask::GetInfoTxt() const {
    const std::string target = "<color=#ffbe0f>" + std::to_string(GetTargetValue()) + "</color>";
    std::string text;
    for (char c : taskTypeData->Info) {
        if (c == '*') text += target;
        else text += c;
    }
    return text;
}
