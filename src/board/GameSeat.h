#pragma once
// A seat of the board over the car. Seats are numbered from 1 in the scene; the number's
// parity decides how a gear on the seat is drawn and which way it turns. The child label "ID"
// shows the number when the debug flag DataContral::IsShowID is set.
#include "board/BaseSeat.h"

class GameSeat : public BaseSeat {
public:
    int ID = 0;

    void Awake() override;
    void Load(const nlohmann::json& fields) override;
    // Writes ID into the "ID" label.
    void OnIDChange();
};
