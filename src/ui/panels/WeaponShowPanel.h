#pragma once
// What the rank-up and new-weapon pop-ups share: after 0.2 s, one entry per weapon line
// ("UI/Item/WeaponShowItem": "Icon", "Text_Title", "General") rises into "Root/List", 0.2 s
// apart, each from 150 below its place over 0.5 s.
#include "platform/Routine.h"
#include "ui/framework/PopupPanel.h"

#include <string>
#include <vector>

namespace gc {
class Button;
class Node;
} // namespace gc
class WeaponItemModel;

class WeaponShowPanel : public PopupPanel {
public:
    gc::Node* ListTra() const;
    void Init() override;
    void Close() override;

protected:
    // The value an entry shows for a weapon line.
    virtual std::string GeneralText(const WeaponItemModel& model) const = 0;
    gc::Routine ICreat(std::vector<WeaponItemModel*> weapons);

private:
    void MakeEntry(const WeaponItemModel& model, int i);
};
