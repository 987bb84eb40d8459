#!/usr/bin/env python3
"""Writes all of the game's generated art into assets/sprites and the art review scenes into
assets/scenes (run from the repository root: python3 tools/art/make_art.py)."""
import art_sheet
import car_art
import demo_art
import fight_art
import gear_art
import icon_art

if __name__ == "__main__":
    demo_art.main()
    gear_art.main()
    icon_art.main()
    car_art.main()
    fight_art.main()
    art_sheet.main()
