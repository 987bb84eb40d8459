#!/usr/bin/env python3
"""Writes the font the web page carries: the CJK font cut down to the characters the game can show.

The characters are every one in the game's texts (assets, data tables, the sources' literals), the
printable ASCII range, the CJK and full-width punctuation, and the 3 755 common characters of GB 2312's
first level, so text typed into the game's input fields draws as well. The desktop font is 5 MB; the cut
one is a fraction of it, which is most of what a first visit downloads besides the code.

    subset_font.py FONT OUT ROOT...
"""
import os
import sys

from fontTools import subset

TEXT_SUFFIXES = ('.json', '.tsv', '.cpp', '.h')


def game_characters(roots):
    chars = set()
    for root in roots:
        for folder, _, files in os.walk(root):
            for name in files:
                if not name.endswith(TEXT_SUFFIXES):
                    continue
                with open(os.path.join(folder, name), encoding='utf-8', errors='replace') as f:
                    chars.update(c for c in f.read() if ord(c) > 0x7F and c != '\ufffd')
    return chars


def common_characters():
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars.update(chr(c) for c in range(0x3000, 0x3040))  # CJK punctuation
    chars.update(chr(c) for c in range(0xFF01, 0xFF5F))  # full-width forms
    for high in range(0xB0, 0xD8):  # GB 2312 level 1
        for low in range(0xA1, 0xFF):
            try:
                chars.add(bytes([high, low]).decode('gb2312'))
            except UnicodeDecodeError:
                pass
    return chars


def main():
    if len(sys.argv) < 4:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    font, out, roots = sys.argv[1], sys.argv[2], sys.argv[3:]
    chars = game_characters(roots) | common_characters()
    options = subset.Options()
    options.font_number = 0  # the collection's first face (WenQuanYi Micro Hei)
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    options.drop_tables += ['FFTM']  # the font editor's time stamps
    face = subset.load_font(font, options)
    cutter = subset.Subsetter(options)
    cutter.populate(text=''.join(sorted(chars)))
    cutter.subset(face)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    subset.save_font(face, out, options)
    print(f'wrote {out}: {len(chars)} characters, {os.path.getsize(out)} bytes (from {os.path.getsize(font)})')
    return 0


if __name__ == '__main__':
    sys.exit(main())
