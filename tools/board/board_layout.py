#!/usr/bin/env python3
"""The gear board of the battle scene: 20 game seats in 5 columns x 4 rows numbered row by row from
the top left, three ready seats below, and the board's canvas with one tip per ready seat.

The seat grid lives in the scene rather than being laid out at run time. The whole battle scene is
written by tools/battle/battle_assets.py, which places this board over the car; run that (or this
file, which runs it) after changing the grid and commit the result.
"""
import os

COLUMNS, ROWS = 5, 4
GRID = 1.4                      # world units between seat centres (140 px of art)
TOP_ROW_Y = 5.0                 # world y of the first row
READY_Y = -4.1                  # world y of the ready seats (far below the probe's reach)
READY_X = [-2.1, 0.0, 2.1]
CAMERA_SIZE = 8.7               # half the view height in world units
REF_W, REF_H = 1080, 2340
PPU = REF_H / (2 * CAMERA_SIZE)  # reference pixels per world unit
SEAT_LAYER, GEAR_LAYER = 19, 18
SEAT_SIZE = 1.3                 # seat collider: the seat under the finger, never two at once



def screen(x, y):
    return [round(REF_W / 2 + x * PPU, 1), round(REF_H / 2 - y * PPU, 1)]


def game_seat(seat_id, x, y):
    return {
        "name": f"Seat_{seat_id}", "layer": SEAT_LAYER, "pos": [round(x, 3), round(y, 3), 0],
        "components": [
            {"type": "GameSeat", "ID": seat_id},
            {"type": "BoxCollider2D", "size": [SEAT_SIZE, SEAT_SIZE], "isTrigger": True},
            {"type": "SpriteRenderer", "sprite": "Icon/Tank/Gear_Box_01", "sortingLayer": "Map"},
        ],
        "children": [
            {"name": "Select", "active": False, "components": [
                {"type": "SpriteRenderer", "sprite": "Icon/Tank/Gear_Box_01", "sortingLayer": "Map", "sortingOrder": 1,
                 "color": [1.0, 0.75, 0.35, 0.55]}]},
            {"name": "ID", "active": False, "pos": [-0.45, 0.45, 0], "components": [
                {"type": "WorldText", "text": str(seat_id), "fontSize": 28, "alignment": "MiddleCenter",
                 "outline": 2, "sortingLayer": "Front"}]},
        ],
    }


def ready_seat(index, x):
    return {
        "name": f"ReadySeat_{index}", "layer": SEAT_LAYER, "pos": [x, READY_Y, 0],
        "components": [
            {"type": "ReadySeat"},
            {"type": "BoxCollider2D", "size": [SEAT_SIZE, SEAT_SIZE], "isTrigger": True},
        ],
        "children": [
            {"name": "Floor", "components": [
                {"type": "SpriteRenderer", "sprite": "Board/ReadySeat", "sortingLayer": "Map", "sortingOrder": 1}]},
        ],
    }


def ui_rect(x, y, w, h):
    """A rectangle centred on a reference-frame point (origin top left, y down)."""
    return {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 0.5],
            "size": [w, h]}, [x, -y, 0]


def tip(index, x):
    sx, sy = screen(x, READY_Y - 1.15)
    rect, pos = ui_rect(sx, sy, 240, 84)
    return {
        "name": f"Tip_{index}", "pos": pos, "components": [rect],
        "children": [
            {"name": "Num", "active": False, "components": [
                {"type": "Text", "text": "0", "fontSize": 56, "alignment": "MiddleCenter", "outline": 4,
                 "raycastTarget": False}]},
            {"name": "AD", "active": False, "components": [
                {"type": "RectTransform", "size": [96, 84]},
                {"type": "Image", "sprite": "Board/AD", "raycastTarget": False}]},
            {"name": "Try", "active": False, "pos": [0, round(2.15 * PPU), 0], "components": [
                {"type": "RectTransform", "size": [132 * PPU / 100, 56 * PPU / 100]},
                {"type": "Image", "sprite": "Board/Try", "raycastTarget": False}],
             "children": [{"name": "Text", "pos": [round(0.2 * PPU), 0, 0], "components": [
                 {"type": "Text", "text": "试用", "fontSize": 36, "alignment": "MiddleCenter", "outline": 3,
                  "raycastTarget": False}]}]},
        ],
    }


def board_root(pos):
    """The root "GearControl" at pos (it rides on the car); its canvas tips are laid out for the
    workshop camera, which centres the board at CAMERA_SIZE."""
    seats = []
    for row in range(ROWS):
        for col in range(COLUMNS):
            seat_id = row * COLUMNS + col + 1
            x = (col - (COLUMNS - 1) / 2) * GRID
            y = TOP_ROW_Y - row * GRID
            seats.append(game_seat(seat_id, x, y))
    edges = [{"name": f"Edge_{e['components'][0]['ID']}", "pos": e["pos"], "components": [
        {"type": "SpriteRenderer", "sprite": "Icon/Tank/Gear_Box_Edge_01", "sortingLayer": "Background",
         "sortingOrder": 1}]} for e in seats]
    sx, sy = screen(0, TOP_ROW_Y + 1.15)
    special_rect, special_pos = ui_rect(sx, sy, 900, 70)
    return {"name": "GearControl", "pos": pos, "components": [{"type": "GearControl", "PointerOffsetY": 0}],
            "children": [
                {"name": "CarBG", "components": [
                    {"type": "GearBG", "seat": "Board/Seat", "X": COLUMNS, "Y": ROWS, "GridSize": [GRID, GRID]}],
                 "children": [
                     {"name": "SeatEdgeList", "children": edges},
                     {"name": "SeatList", "children": seats}]},
                {"name": "ReadySeatList", "children": [ready_seat(i, x) for i, x in enumerate(READY_X)]},
                {"name": "Canvas", "components": [{"type": "Canvas", "sortOrder": 1}], "children": [
                    {"name": "Root", "children": [
                        {"name": "List", "children": [tip(i, x) for i, x in enumerate(READY_X)]},
                        {"name": "Special", "active": False, "pos": special_pos, "components": [
                            special_rect,
                            {"type": "Text", "text": "<color=#ff9a1f>建筑区域</color>：高级齿轮更容易出现",
                             "fontSize": 44, "alignment": "MiddleCenter", "outline": 3, "raycastTarget": False}]},
                    ]},
                ]},
            ]}


def main():
    import sys
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "battle"))
    import battle_assets
    battle_assets.write_scene()


if __name__ == "__main__":
    main()
