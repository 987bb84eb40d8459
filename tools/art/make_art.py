#!/usr/bin/env python3
"""Writes all of the game's generated art into assets/sprites and the art review scenes into
assets/scenes (run from the repository root: python3 tools/art/make_art.py)."""
import art_sheet
import car_art
import demo_art
import fight_art
import fx_art
import gear_art
import house_art
import icon_art
import street_art
import street_sheet
import track_art
import tutorial_art
import screen_art
import ui_art
import weapon_art
import workshop_art

if __name__ == "__main__":
    demo_art.main()
    gear_art.main()
    icon_art.main()
    car_art.main()
    street_art.main()
    house_art.main()
    track_art.main()
    fx_art.main()
    weapon_art.main()
    fight_art.main()
    art_sheet.main()
    street_sheet.main()
    ui_art.main()
    screen_art.main()
    workshop_art.main()
    tutorial_art.main()
