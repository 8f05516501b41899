"""Draws the four battle backgrounds as 24-bit PCX pictures.

usage: draw_backgrounds.py <images-dir>
"""
import os
import sys

import cave
import desert
import saba
import valley
from painting import H, W


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for name, painter in (('valley', valley), ('cave', cave), ('desert', desert), ('saba', saba)):
        picture = painter.draw()
        if picture.size != (W, H) or picture.mode != 'RGB':
            sys.exit('error: %s came out %s %s, not %dx%d RGB' % (name, picture.size, picture.mode, W, H))
        # A background is drawn unmasked, but keep the mask colour out of it all the same.
        if (255, 0, 255) in set(picture.getdata()):
            sys.exit('error: %s holds the mask colour magenta' % name)
        picture.save(os.path.join(out_dir, name + '.pcx'))


if __name__ == '__main__':
    main()
